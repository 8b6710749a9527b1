#pragma once

#include <functional>
#include <string>

#include "net/download/update_index.h"
#include "net/interfaces.h"
#include "platform/result.h"
#include "platform/secret.h"

namespace net {
class NetworkClient;
}

namespace tools {

struct FixedAddresses {
  efi::Ipv4Address station;
  efi::Ipv4Address subnet_mask;
  efi::Ipv4Address gateway;
  efi::Ipv4Address dns_server;
};

// The update utility's connection to the update server, through the network client. A singleton:
// the link stays up between visits, until something fails.
class InternetLink {
 public:
  InternetLink();

  // By DHCP, by PPPoE with this login, or with fixed addresses; then the name server and the
  // update server. Each tries the second of two controllers after the first, and leaves the link
  // stopped if it cannot reach the server.
  Status ConnectInternet();
  Status ConnectInternet(TextView account, TextView password);
  Status ConnectInternet(const FixedAddresses& addresses);

  bool IsConnected() const { return http_session_; }
  void Stop();

  // What the user last typed for a fixed connection, kept so that a second try does not mean
  // typing them again.
  FixedAddresses& fixed_addresses() { return fixed_addresses_; }

  // What the user sees of a transfer: `on_progress` is given the percentage, very often, and
  // `cancelled` is asked as often: true ends the transfer with Aborted. A server that sends too
  // slowly is given up with Timeout. Either leaves the link to be stopped.
  struct TransferWatch {
    std::function<void(size_t)> on_progress;
    std::function<bool()> cancelled;
  };

  // These two need the connection. NotFound when the index has no file that can be asked for.
  Result<net::IndexRecord> FetchNewestRecord(const TransferWatch& watch);

  // Unzips the record's file. The image lasts until the next download.
  Result<Bytes> Download(const net::IndexRecord& record, const TransferWatch& watch);
  // Copies the downloaded image to the USB drives under this name, once it has passed the checks.
  void KeepCopy(TextView capsule_name);

 private:
  enum class Type { Dhcp, Pppoe, Fixed };

  // Until the next Begin, what the station is on the network.
  struct Station {
    efi::Ip4IpConfigData ip;
    efi::Ip4RouteTable default_route;
    efi::Ipv4Address dns_server;
  };

  void Begin(Type type);
  Status Finish(Status status);
  Status TryControllers(size_t count, const std::function<Status()>& attempt);
  Status Dial(efi::Handle controller, const net::PppoeConfig& config);
  Status ReachServer();
  Status LookUpServer();
  Status OpenHttp();
  Status Watched(const TransferWatch& watch, const std::function<Status()>& transfer);
  Result<efi::Handle> InUse(const std::vector<efi::Handle>& controllers) const;
  efi::Ipv4Address FallbackDnsServer() const;

  net::NetworkClient& client_;
  Type type_ = Type::Dhcp;
  size_t controller_index_ = 0;
  Station station_{};
  net::PppoeService* pppoe_service_ = nullptr;
  net::HttpSession* http_session_ = nullptr;
  FixedAddresses fixed_addresses_{};
};

}  // namespace tools
