#include "net/network_client.h"

#include "build_settings.h"
#include "net/ascii.h"
#include "net/cable/dhcp_lease.h"
#include "net/dns/dns_session.h"
#include "net/download/largest_archive.h"
#include "net/download/usb_copy.h"
#include "net/host_address.h"
#include "net/http/http_session.h"
#include "net/pppoe/pppoe_service.h"
#include "net/random.h"
#include "platform/efi/dhcp4.h"
#include "platform/entry.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace net {
namespace {

constexpr char kNoCableControllers[] = "Locate Handle Buffer support Ip4 Config2 = %r\n";
constexpr char kNoPppoeControllers[] = "Error: Locate Handle Buffer = %r\n";
constexpr char kNoDnsControllers[] = "DNS : Locate Handle Buffer = %r\n";
constexpr char kNoHttpControllers[] = "Locate Handle Buffer = %r\n";

// A marker line of its own, apart from the prose around it, for whoever watches the log for the
// moment a whole archive has arrived.
constexpr std::string_view kDownloadReceivedEvent = "download received";

template <typename Service, const char* FailureLine, typename Interface>
Status EFIAPI FindControllers(Interface*, size_t* count, efi::Handle** handles) {
  return LogFailure(FailureLine, BootServices().LocateHandleBuffer(efi::SearchType::ByProtocol,
                                                                   &Service::kServiceGuid, nullptr,
                                                                   count, handles));
}

Status EFIAPI StopCable(CableProtocol*) { return Status::Success; }

// A member that only names a session and calls one of its methods.
template <auto Method, typename Interface, typename Session>
Status EFIAPI CallSession(Interface*, Session* session) {
  return session ? (session->*Method)() : Status::InvalidParameter;
}

Status EFIAPI RunPppSession(PppoeProtocol*, PppoeService* service, efi::Ipv4Address* local,
                            efi::Ipv4Address* primary_dns) {
  if (!service || !local || !primary_dns) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const PppAddresses addresses, service->Session());
  *local = addresses.local;
  *primary_dns = addresses.primary_dns;
  return Status::Success;
}

Status EFIAPI ConnectDns(DnsProtocol*, efi::Handle controller, const efi::Ip4IpConfigData* routes,
                         DnsSession* session) {
  return session ? session->Connect(controller, routes) : Status::InvalidParameter;
}

Status EFIAPI TextToIp(const char16_t* text, efi::Ipv4Address* address) {
  const std::optional<efi::Ipv4Address> parsed = ParseIpv4Address(Narrow(TextAt(text)));
  if (parsed && address) *address = *parsed;
  return Status::Success;
}

Status EFIAPI GetIndex(HttpProtocol*, HttpSession* session, const char* host, const char* path) {
  return session ? session->GetIndex(AsciiAt(host), AsciiAt(path)) : Status::InvalidParameter;
}

}  // namespace

NetworkClient::NetworkClient()
    : cable_{.DeviceHandle = FindControllers<efi::Dhcp4Protocol, kNoCableControllers>,
             .Start = PROTOCOL_MEMBER(NetworkClient::StartCable),
             .Stop = StopCable},
      pppoe_{.DeviceHandle = FindControllers<efi::ManagedNetworkProtocol, kNoPppoeControllers>,
             .Init = PROTOCOL_MEMBER(NetworkClient::InitPppoe),
             .Discovery = CallSession<&PppoeService::Discovery>,
             .Session = RunPppSession,
             .Stop = CallSession<&PppoeService::Stop>},
      dns_{.DeviceHandle = FindControllers<efi::Udp4Protocol, kNoDnsControllers>,
           .Init = PROTOCOL_MEMBER(NetworkClient::InitDns),
           .Connect = ConnectDns,
           .GetIpByName = PROTOCOL_MEMBER(NetworkClient::GetIpByName),
           .GetIndexIpByName = PROTOCOL_MEMBER(NetworkClient::GetIndexIpByName)},
      http_{.DeviceHandle = FindControllers<efi::Tcp4Protocol, kNoHttpControllers>,
            .TextToIp = TextToIp,
            .Init = PROTOCOL_MEMBER(NetworkClient::InitHttp),
            .Connect = PROTOCOL_MEMBER(NetworkClient::ConnectHttp),
            .GetIndex = GetIndex,
            .Disconnect = CallSession<&HttpSession::Disconnect>},
      download_{.DownloadFile = PROTOCOL_MEMBER(NetworkClient::DownloadFile),
                .GetDownloadProgress = PROTOCOL_MEMBER(NetworkClient::GetDownloadProgress),
                .FileName = file_name_} {}

NetworkClient::~NetworkClient() = default;

Status NetworkClient::InstallNetworkClient() {
  if (handle_) return Status::Success;
  const std::pair<const Guid&, void*> interfaces[] = {
      {DnsProtocol::kGuid, &dns_},           {HttpProtocol::kGuid, &http_},
      {PppoeProtocol::kGuid, &pppoe_},       {CableProtocol::kGuid, &cable_},
      {DownloadProtocol::kGuid, &download_},
  };
  for (const auto& [guid, interface] : interfaces) {
    RETURN_IF_ERROR(InstallProtocol(handle_, guid, interface));
    void* opened = nullptr;
    RETURN_IF_ERROR(BootServices().OpenProtocol(handle_, &guid, &opened, ImageHandle(), handle_,
                                                efi::kOpenByDriver));
  }
  cable_.ImageHandle = pppoe_.ImageHandle = dns_.ImageHandle = http_.ImageHandle = ImageHandle();
  pppoe_.ControllerHandle = dns_.ControllerHandle = http_.ControllerHandle = handle_;
  return Status::Success;
}

Status NetworkClient::StartCable(efi::Handle controller, efi::Ip4IpConfigData* address) {
  if (!controller || !address) {
    return LogFailure("DHCP start without a controller or an address\n", Status::InvalidParameter);
  }
  ASSIGN_OR_RETURN(const DhcpLease lease, ObtainLease(controller));
  default_route_ = {.GatewayAddress = lease.router};
  *address = {lease.address, lease.subnet_mask, 1, &default_route_};
  return Status::Success;
}

Status NetworkClient::InitPppoe(efi::Handle controller, PppoeService** service,
                                const PppoeConfig* config) {
  NetDebugPrint("PPPOE Start\n");
  if (!controller) return Status::Aborted;
  if (!service || !config) return Status::InvalidParameter;
  pppoe_service_ = std::make_unique<PppoeService>(pppoe_data_);
  *service = pppoe_service_.get();
  return pppoe_service_->Init(controller, *config);
}

void NetworkClient::SetDnsAddresses(efi::Ipv4Address server, efi::Ipv4Address station) {
  dns_server_ = server;
  dns_station_ = station;
}

Status NetworkClient::InitDns(DnsSession** session, const efi::Ipv4Address* subnet_mask) {
  NetDebugPrint("DNS Init Start\n");
  if (!session || !subnet_mask) return Status::InvalidParameter;
  dns_session_ = std::make_unique<DnsSession>(Endpoints{dns_station_, *subnet_mask, dns_server_});
  *session = dns_session_.get();
  return Status::Success;
}

Status NetworkClient::GetIpByName(DnsSession* session, const char* host) {
  return Resolve(session, AsciiAt(host));
}

Status NetworkClient::GetIndexIpByName(DnsSession* session) {
  return Resolve(session, build_settings::kIndexServerHost);
}

Status NetworkClient::Resolve(DnsSession* session, std::string_view host) {
  if (!session) return Status::InvalidParameter;
  // Whatever this look-up ends in, no connection may reach the server of an earlier one.
  resolved_server_ = {};
  const auto transaction_id = static_cast<uint16_t>(NetRandom());
  NetDebugPrint("DNS look-up of %a, transaction id = %X\n", host, transaction_id);
  ASSIGN_OR_RETURN(const DnsQuery query, DnsQuery::For(host, transaction_id));
  ASSIGN_OR_RETURN(const DnsReply reply, session->Exchange(query));
  if (!reply.IsAccepted()) return kDnsAnswerRefused;
  resolved_server_ = reply.address;
  return Status::Success;
}

Status NetworkClient::InitHttp(HttpSession** session, const efi::Ipv4Address* station,
                               const efi::Ipv4Address* subnet_mask) {
  NetDebugPrint("HTTP Init Start\n");
  if (!session || !station || !subnet_mask) return Status::InvalidParameter;
  http_.Session = download_.Session = nullptr;
  http_session_ = std::make_unique<HttpSession>(*station, *subnet_mask, kLargestArchive, [this] {
    if (watch_.on_receiving) watch_.on_receiving();
    return watch_.cancelled && watch_.cancelled() ? Status::Aborted : Status::Success;
  });
  *session = http_session_.get();
  return Status::Success;
}

Status NetworkClient::ConnectHttp(efi::Handle controller, const efi::Ip4IpConfigData* routes,
                                  HttpSession* session) {
  if (!session) return Status::InvalidParameter;
  if (!IsHostAddress(resolved_server_)) {
    return LogFailure("HTTP connect without a resolved server = %r\n", Status::NotFound);
  }
  return session->Connect(controller, resolved_server_, routes);
}

Status NetworkClient::DownloadFile(const char* host, const char* path, bool unzip, bool copy_to_usb,
                                   void** rom, size_t* rom_size) {
  NetDebugPrint("Download started\n");
  HttpSession* session = download_.Session;
  if (!session || !path || (unzip && (!rom || !rom_size))) return Status::InvalidParameter;
  image_ = {};
  copy_wanted_ = false;

  RETURN_IF_ERROR(LogFailure("Download request failed\n", session->Get(AsciiAt(host), path)));
  const Result<Buffer> archive = session->ReceiveFile();
  RETURN_IF_ERROR(LogFailure("Download not received\n", archive.status()));
  NetDebugPrint("Download archive size = %d bytes\n", archive->size());
  NetDebugPrint("%a\n", kDownloadReceivedEvent);

  if (unzip) {
    const Status status = Unzip(*archive);
    NetDebugPrint("Copy name = %s\n", file_name_);
    *rom = image_.data();
    *rom_size = image_.size();
    NetDebugPrint("Download image at %x\n", *rom);
    NetDebugPrint("Download image size = %d\n", *rom_size);
    RETURN_IF_ERROR(LogFailure("File Unzip fail, Status = %r\n", status));
  }
  // Made once the image has been checked.
  copy_wanted_ = copy_to_usb && unzip;
  return Status::Success;
}

void NetworkClient::CopyCheckedDownload(TextView capsule_name) const {
  if (copy_wanted_) CopyFileToUsb(capsule_name, image_);
}

Status NetworkClient::Unzip(Bytes archive) {
  ASSIGN_OR_RETURN(ZipMember member, UnzipRom(archive));
  NetDebugPrint("Download member name = %s\n", member.file_name);
  StoreTextInField(AsMutableBytes(file_name_), member.file_name);
  NetDebugPrint("Copy name = %s, member name = %s\n", file_name_, member.file_name);
  image_ = std::move(member.contents);
  return Status::Success;
}

Status NetworkClient::GetDownloadProgress(uint64_t* content_length, uint64_t* received) {
  const TransferProgress progress = http_session_ ? http_session_->progress() : TransferProgress{};
  if (content_length) *content_length = progress.content_length;
  if (received) *received = progress.received;
  return Status::Success;
}

NetworkClient& Client() { return Singleton<NetworkClient>(); }

}  // namespace net
