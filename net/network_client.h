#pragma once

#include <functional>
#include <memory>

#include "net/download/zip_member.h"
#include "net/interfaces.h"
#include "platform/protocols/pppoe_data.h"
#include "platform/scope_guard.h"

namespace net {

// The singleton behind the five interfaces. It serves one connection at a time.
class NetworkClient {
 public:
  NetworkClient();
  ~NetworkClient();

  // Installs and opens the interfaces on a handle of their own, unless that has been done.
  Status InstallNetworkClient();

  CableProtocol& cable() { return cable_; }
  PppoeProtocol& pppoe() { return pppoe_; }
  DnsProtocol& dns() { return dns_; }
  HttpProtocol& http() { return http_; }
  DownloadProtocol& download() { return download_; }

  // For the next InitDns.
  void SetDnsAddresses(efi::Ipv4Address server, efi::Ipv4Address station);

  // Keeps a copy of the last download on every USB drive, when DownloadFile was asked for one,
  // under this name. The caller names the file, and only after the image has passed the running
  // firmware's check of capsules: nothing that the server says decides what a drive receives. An
  // archive that was not unpacked is never copied, as nothing could have checked it.
  void CopyCheckedDownload(TextView capsule_name) const;

  // What the client tells and asks its caller while a file is being received, at the caller's own
  // priority: `on_receiving` is called again and again, and `cancelled` asked as often; true ends
  // the transfer with Aborted.
  struct ReceiveWatch {
    std::function<void()> on_receiving;
    std::function<bool()> cancelled;
  };
  // The interfaces' calls carry no watch, so the client keeps this one for as long as the answer
  // lives.
  ScopedValue<ReceiveWatch> WatchReceiving(ReceiveWatch watch) {
    return {watch_, std::move(watch)};
  }

 private:
  Status StartCable(efi::Handle controller, efi::Ip4IpConfigData* address);
  Status InitPppoe(efi::Handle controller, PppoeService** service, const PppoeConfig* config);
  Status InitDns(DnsSession** session, const efi::Ipv4Address* subnet_mask);
  Status GetIpByName(DnsSession* session, const char* host);
  Status GetIndexIpByName(DnsSession* session);
  Status Resolve(DnsSession* session, std::string_view host);
  Status InitHttp(HttpSession** session, const efi::Ipv4Address* station,
                  const efi::Ipv4Address* subnet_mask);
  Status ConnectHttp(efi::Handle controller, const efi::Ip4IpConfigData* routes,
                     HttpSession* session);
  Status DownloadFile(const char* host, const char* path, bool unzip, bool copy_to_usb, void** rom,
                      size_t* rom_size);
  Status Unzip(Bytes archive);
  Status GetDownloadProgress(uint64_t* content_length, uint64_t* received);

  efi::Handle handle_ = nullptr;
  ReceiveWatch watch_;
  CableProtocol cable_;
  PppoeProtocol pppoe_;
  DnsProtocol dns_;
  HttpProtocol http_;
  DownloadProtocol download_;

  efi::Ip4RouteTable default_route_{};
  efi::Ipv4Address dns_server_{};
  efi::Ipv4Address dns_station_{};
  // What the latest look-up found; zero from the moment the next one begins, and after a refusal.
  efi::Ipv4Address resolved_server_{};
  char16_t file_name_[ZipMember::kLongestName + 1] = u"\\Download.zip";
  Buffer image_;
  bool copy_wanted_ = false;

  PppoeSessionProtocol pppoe_data_{};
  std::unique_ptr<PppoeService> pppoe_service_;
  std::unique_ptr<DnsSession> dns_session_;
  std::unique_ptr<HttpSession> http_session_;
};

// The machine's one client, which the internet update drives.
NetworkClient& Client();

}  // namespace net
