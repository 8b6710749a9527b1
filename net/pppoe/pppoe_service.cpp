#include "net/pppoe/pppoe_service.h"

#include "net/debug_print.h"
#include "net/random.h"
#include "platform/scope_guard.h"
#include "platform/services.h"

namespace net {
namespace {

constexpr Duration kTickPeriod = Milliseconds(500);
constexpr Duration kPause = Milliseconds(1);

constexpr ChildLog kIpChildLog{
    .not_located = "Locate Ip Service Binding Protocol Fail= %r\n",
    .not_created = "Create Ip Child Handle Fail = %r\n",
    .not_opened = "Open Ip Protocol Fail= %r\n",
};

SecretBytes TextIn(Bytes field) {
  const std::string_view text = AsciiFromField(field.first(PppoeConfig::kLongestText));
  return {text.begin(), text.end()};
}

void LogStation(std::string_view name, const EthernetAddress& address) {
  NetDebugPrint("PPPoE %a address =%s\n", name, FormatEachByte(u" %X", address));
}

}  // namespace

PppoeService::PppoeService(PppoeSessionProtocol& data) : data_(data), ip_(kIpChildLog) {}

PppoeService::~PppoeService() {
  if (dialer_) ReleaseQuietly(Stop());
}

Status PppoeService::Init(efi::Handle controller, const PppoeConfig& config) {
  ScopeGuard give_up([&] { ReleaseQuietly(Stop()); });
  RETURN_IF_ERROR(LogFailure("PPPOE Environment Init Fail = %r\n", OpenChildren(controller)));

  NetDebugPrint("Init PPPOE Configuration Table\n");
  Credentials credentials{TextIn(AsBytes(config.LoginName)), TextIn(AsBytes(config.LoginPassword))};
  NetDebugPrint("PPPoE login name = %a\n", AsciiFromField(credentials.name));
  NetDebugPrint("Init PPPOE Address\n");
  NetDebugPrint("End init environment\n");
  NetDebugPrint("PPP Environment Init\n");
  dialer_.emplace(
      discovery_port_.address(), std::move(credentials),
      [this](OutgoingFrame frame) { session_port_.Send(std::move(frame)); }, NetRandom);

  NetDebugPrint("Init Event Start\n");
  Result<Event> timer = Event::Every(kTickPeriod, [this] { Tick(); });
  RETURN_IF_ERROR(LogFailure("Init create Callback event = %r\n", timer.status()));
  timer_ = std::move(*timer);
  NetDebugPrint("PPPOE Environment Success\n");
  give_up.Dismiss();
  return Status::Success;
}

Status PppoeService::OpenChildren(efi::Handle controller) {
  NetDebugPrint("PPPOE Environment Init\n");
  RETURN_IF_ERROR(discovery_port_.Open(controller, kEtherTypePppoeDiscovery));
  RETURN_IF_ERROR(session_port_.Open(controller, kEtherTypePppoeSession));
  return ip_.Create(controller);
}

Status PppoeService::Discovery() {
  NetDebugPrint("PPPOE Discovery Phase\n");
  if (!dialer_) return Status::NotStarted;
  if (discovery_port_.IsListening()) {
    return LogFailure("EFI ALREADY STARTED\n", Status::AlreadyStarted);
  }
  ScopeGuard give_up([&] { ReleaseQuietly(Stop()); });
  RETURN_IF_ERROR(StartDiscovery());
  WaitWhile([&] { return dialer_->discovery().IsSearching(); });
  if (!dialer_->HasSession()) return LogFailure("Discovery fail\n", Status::Unsupported);
  give_up.Dismiss();
  return Status::Success;
}

Status PppoeService::StartDiscovery() {
  const TplGuard guard(efi::Tpl::Callback);
  NetDebugPrint("PPPOE Pre Receive\n");
  for (FramePort* port : {&discovery_port_, &session_port_}) {
    RETURN_IF_ERROR(port->Listen([this](Bytes frame) { Receive(frame); }));
  }
  dialer_->discovery().Start();
  return timer_.StartPeriodicTimer(kTickPeriod);
}

void PppoeService::Receive(Bytes frame) {
  dialer_->Receive(frame);
  WithdrawFailedSession();
}

void PppoeService::Tick() {
  dialer_->Tick();
  WithdrawFailedSession();
}

void PppoeService::WithdrawFailedSession() {
  if (IsError(dialer_->link().failure())) data_.Valid = false;
}

Result<PppAddresses> PppoeService::Session() {
  NetDebugPrint("PPPOE Session Phase start\n");
  if (!dialer_ || !dialer_->HasSession()) return Status::NotReady;
  PppLink& link = dialer_->link();
  {
    const TplGuard guard(efi::Tpl::Callback);
    link.Open();
  }
  WaitWhile([&] { return !link.IsUp() && IsOk(link.failure()); });

  const TplGuard guard(efi::Tpl::Callback);
  RETURN_IF_ERROR(link.failure());
  NetDebugPrint("!!PPP Connect IpConfig!!\n");
  RETURN_IF_ERROR(LogFailure("PPPoE session not published = %r\n", InstallPppoeData()));
  return link.addresses();
}

// The dialer's own time limits end the wait.
void PppoeService::WaitWhile(const std::function<bool()>& busy) {
  while (busy()) Stall(kPause);
}

Status PppoeService::InstallPppoeData() {
  if (!HasProtocol(ImageHandle(), PppoeSessionProtocol::kGuid)) {
    efi::Handle image = ImageHandle();
    const Status status = InstallProtocol(image, data_);
    NetDebugPrint("OrvoPppoeData InstallProtocolInterface Status=%r\n", status);
    RETURN_IF_ERROR(status);
  }
  const PppoeAddress& address = dialer_->discovery().address();
  data_ = {.Valid = true,
           .ClientAddress = address.client,
           .ServerAddress = address.server,
           .EtherType = kEtherTypePppoeSession,
           .VersionType = kPppoeVersionType,
           .Code = PppoeCode::SessionData,
           .SessionId = address.session_id,
           .PppProtocol = kPppProtocolIpv4};
  LogStation("client", address.client);
  LogStation("server", address.server);
  return Status::Success;
}

Status PppoeService::Stop() {
  NetDebugPrint("PPPoE stop started\n");
  const TplGuard guard(efi::Tpl::Callback);
  data_.Valid = false;
  timer_.Close();
  if (dialer_) dialer_->discovery().Terminate();
  discovery_port_.Close();
  session_port_.Close();
  ReleaseQuietly(ip_.Destroy());
  dialer_.reset();
  NetDebugPrint("PPPOE Stop\n");
  return Status::Success;
}

}  // namespace net
