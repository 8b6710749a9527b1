#include "tools/update/internet/internet_link.h"

#include <algorithm>

#include "build_settings.h"
#include "net/debug_print.h"
#include "net/host_address.h"
#include "net/http/http_session.h"
#include "net/network_client.h"
#include "platform/pool.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "platform/variables/factory_test_mode.h"

namespace tools {
namespace {

constexpr int kMostDnsRetries = 2;
constexpr size_t kLongestDownloadPath = 99;
constexpr size_t kComplete = 100;

struct UpdateServer {
  const char* host;
  const char* index_folder;
};

UpdateServer ChooseServer() {
  if (ReadVariable<uint8_t>(kFtmActiveFlag).value_or(1) == 1) {
    return {build_settings::kPrivateServerHost, "/private/"};
  }
  return {build_settings::kPublicServerHost, "/public/"};
}

std::string Replaced(TextView text, char unwanted, char replacement) {
  std::string narrow = Narrow(text);
  std::replace(narrow.begin(), narrow.end(), unwanted, replacement);
  return narrow;
}

std::string IndexPath(const UpdateServer& server) {
  return std::string("/firmware/index") + server.index_folder +
         Replaced(build_settings::kBoardModel, ' ', '-') + ".idx";
}

std::string DownloadPath(const net::IndexRecord& record) {
  return Replaced(record.folder + u'/' + record.name, '\\', '/');
}

template <typename Interface>
std::vector<efi::Handle> Controllers(Interface& interface,
                                     net::DeviceHandleFunction<Interface> locate) {
  size_t count = 0;
  efi::Handle* handles = nullptr;
  if (IsError(locate(&interface, &count, &handles))) return {};
  const PoolPtr<efi::Handle> owner(handles);
  return {handles, handles + count};
}

size_t CountConfigurableControllers() {
  return std::max(LocateHandles(efi::kIp4ConfigProtocolGuid).size(),
                  LocateHandles(efi::kIp4Config2ProtocolGuid).size());
}

// Without Narrow, which would leave a copy of the password behind.
void StoreLoginText(std::span<char> field, TextView text) {
  text = text.substr(0, net::PppoeConfig::kLongestText);
  std::copy(text.begin(), text.end(), field.begin());
}

}  // namespace

InternetLink::InternetLink() : client_(net::Client()) {}

Status InternetLink::ConnectInternet() {
  Begin(Type::Dhcp);
  net::CableProtocol& cable = client_.cable();
  const std::vector<efi::Handle> controllers = Controllers(cable, cable.DeviceHandle);
  const Status leased = TryControllers(controllers.size(), [&] {
    return cable.Start(&cable, controllers[controller_index_], &station_.ip);
  });
  return Finish(IsOk(leased) ? ReachServer() : leased);
}

Status InternetLink::ConnectInternet(TextView account, TextView password) {
  Begin(Type::Pppoe);
  net::PppoeConfig config{};
  const ScopeGuard wipe([&] { WipeBytes(AsMutableBytes(config)); });
  StoreLoginText(config.LoginName, account);
  StoreLoginText(config.LoginPassword, password);

  net::PppoeProtocol& pppoe = client_.pppoe();
  const std::vector<efi::Handle> controllers = Controllers(pppoe, pppoe.DeviceHandle);
  const Status dialled = TryControllers(
      controllers.size(), [&] { return Dial(controllers[controller_index_], config); });
  return Finish(IsOk(dialled) ? ReachServer() : dialled);
}

Status InternetLink::ConnectInternet(const FixedAddresses& addresses) {
  Begin(Type::Fixed);
  station_ = {{addresses.station, addresses.subnet_mask, 1, &station_.default_route},
              {.GatewayAddress = addresses.gateway},
              addresses.dns_server};
  const size_t count = CountConfigurableControllers();
  if (count == 0)
    net::LogFailureAndGoOn("Locate Handle Buffer support Ip4 Config = %r\n", Status::NotFound);
  return Finish(TryControllers(count, [&] { return ReachServer(); }));
}

void InternetLink::Begin(Type type) {
  Stop();
  IgnoreStatus(client_.InstallNetworkClient(),
               "a client that cannot be offered is not found by the next step, which says so");
  type_ = type;
  station_ = {.dns_server = FallbackDnsServer()};
}

Status InternetLink::Finish(Status status) {
  if (IsError(status)) Stop();
  return status;
}

Status InternetLink::TryControllers(size_t count, const std::function<Status()>& attempt) {
  if (count == 0) return Status::NotFound;
  controller_index_ = 0;
  const Status first = attempt();
  if (IsOk(first) || count != 2) return first;
  controller_index_ = 1;
  return attempt();
}

Result<efi::Handle> InternetLink::InUse(const std::vector<efi::Handle>& controllers) const {
  if (controller_index_ >= controllers.size()) return Status::NotFound;
  return controllers[controller_index_];
}

efi::Ipv4Address InternetLink::FallbackDnsServer() const {
  efi::Ipv4Address address{};
  IgnoreStatus(client_.http().TextToIp(Widen(build_settings::kFallbackDnsServer).c_str(), &address),
               "the address stays zero, which the lookup refuses");
  return address;
}

Status InternetLink::Dial(efi::Handle controller, const net::PppoeConfig& config) {
  net::PppoeProtocol& pppoe = client_.pppoe();
  RETURN_IF_ERROR(pppoe.Init(&pppoe, controller, &pppoe_service_, &config));
  RETURN_IF_ERROR(pppoe.Discovery(&pppoe, pppoe_service_));
  efi::Ipv4Address dns_server{};
  RETURN_IF_ERROR(pppoe.Session(&pppoe, pppoe_service_, &station_.ip.StationAddress, &dns_server));
  station_.ip.SubnetMask = net::kPointToPointMask;
  if (!IsAllZero(dns_server)) station_.dns_server = dns_server;
  return Status::Success;
}

Status InternetLink::ReachServer() {
  RETURN_IF_ERROR(LookUpServer());
  return OpenHttp();
}

Status InternetLink::LookUpServer() {
  net::DnsProtocol& dns = client_.dns();
  ASSIGN_OR_RETURN(const efi::Handle controller, InUse(Controllers(dns, dns.DeviceHandle)));
  Status status = Status::Timeout;
  for (int retry = 0; status == Status::Timeout && retry <= kMostDnsRetries; ++retry) {
    client_.SetDnsAddresses(retry == 0 ? station_.dns_server : FallbackDnsServer(),
                            station_.ip.StationAddress);
    net::DnsSession* session = nullptr;
    RETURN_IF_ERROR(dns.Init(&dns, &session, &station_.ip.SubnetMask));
    RETURN_IF_ERROR(dns.Connect(&dns, controller, &station_.ip, session));
    status = dns.GetIpByName(&dns, session, ChooseServer().host);
  }
  return status == net::kDnsAnswerRefused ? Status::NotFound : status;
}

Status InternetLink::OpenHttp() {
  net::HttpProtocol& http = client_.http();
  ASSIGN_OR_RETURN(const efi::Handle controller, InUse(Controllers(http, http.DeviceHandle)));
  net::HttpSession* session = nullptr;
  RETURN_IF_ERROR(http.Init(&http, &session, &station_.ip.StationAddress, &station_.ip.SubnetMask));
  RETURN_IF_ERROR(http.Connect(&http, controller, &station_.ip, session));
  http_session_ = http.Session = client_.download().Session = session;
  return Status::Success;
}

void InternetLink::Stop() {
  net::HttpProtocol& http = client_.http();
  net::PppoeProtocol& pppoe = client_.pppoe();
  net::CableProtocol& cable = client_.cable();
  if (http_session_) ReleaseQuietly(http.Disconnect(&http, std::exchange(http_session_, nullptr)));
  if (pppoe_service_) ReleaseQuietly(pppoe.Stop(&pppoe, std::exchange(pppoe_service_, nullptr)));
  if (type_ == Type::Dhcp) ReleaseQuietly(cable.Stop(&cable));
}

Status InternetLink::Watched(const TransferWatch& watch, const std::function<Status()>& transfer) {
  net::DownloadProtocol& download = client_.download();
  const auto report_progress = [&] {
    uint64_t length = 0;
    uint64_t received = 0;
    ReadIfPossible(download.GetDownloadProgress(&download, &length, &received));
    watch.on_progress(length == 0 ? 0 : received * kComplete / length);
  };
  const auto watching = client_.WatchReceiving({report_progress, watch.cancelled});
  return transfer();
}

Result<net::IndexRecord> InternetLink::FetchNewestRecord(const TransferWatch& watch) {
  const UpdateServer server = ChooseServer();
  net::HttpProtocol& http = client_.http();
  RETURN_IF_ERROR(Watched(watch, [&] {
    return http.GetIndex(&http, http_session_, server.host, IndexPath(server).c_str());
  }));
  const net::UpdateIndex& index = http_session_->index();
  if (index.group_count == 0 || DownloadPath(index.newest).size() > kLongestDownloadPath) {
    return Status::NotFound;
  }
  return index.newest;
}

Result<Bytes> InternetLink::Download(const net::IndexRecord& record, const TransferWatch& watch) {
  net::DownloadProtocol& download = client_.download();
  void* image = nullptr;
  size_t size = 0;
  RETURN_IF_ERROR(Watched(watch, [&] {
    return download.DownloadFile(&download, ChooseServer().host, DownloadPath(record).c_str(),
                                 /*unzip=*/true, /*copy_to_usb=*/true, &image, &size);
  }));
  return BytesAt(image, size);
}

void InternetLink::KeepCopy(TextView capsule_name) { client_.CopyCheckedDownload(capsule_name); }

}  // namespace tools
