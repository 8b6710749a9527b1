#include "net/http/tcp_connection.h"

#include "platform/scope_guard.h"

namespace net {
namespace {

using Tcp4 = efi::Tcp4Protocol;

constexpr uint16_t kHttpPort = 80;
constexpr uint8_t kTimeToLive = 128;
constexpr size_t kLargestSegment = 4096;
constexpr Duration kIdleLimit = Seconds(30);
constexpr Duration kCloseLimit = Seconds(5);

constexpr efi::Tcp4Option kOptions{.ReceiveBufferSize = 65535,
                                   .SendBufferSize = 65535,
                                   .MaxSynBackLog = 5,
                                   .ConnectionTimeout = 15,
                                   .DataRetries = 12,
                                   .FinTimeout = 2,
                                   .TimeWaitTimeout = 1,
                                   .KeepAliveProbes = 6,
                                   .KeepAliveTime = 7200,
                                   .KeepAliveInterval = 30,
                                   .EnableNagle = true};

constexpr ChildLog kChildLog{
    .locating = "Locate Tcp4 Binding Protocol\n",
    .not_located = "Locate Tcp4 Binding Protocol Fail\n",
    .creating = "Create Tcp Instance\n",
    .not_created = "Create Tcp Instance Fail\n",
    .opening = "Open Tcp Protocol\n",
    .not_opened = "Open Tcp Protocol Fail\n",
    .closing = "Debug: Close TCP4 Protocol\n",
    .not_closed = "TCP child not closed = %r\n",
    .destroying = "Debug: Destroy child\n",
    .not_destroyed = "TCP child not destroyed = %r\n",
    .destroyed = "Debug: Destroy child success\n",
};

}  // namespace

TcpConnection::TcpConnection() : tcp_(kChildLog) {}

Status TcpConnection::Open(efi::Handle controller, const Endpoints& endpoints,
                           const efi::Ip4IpConfigData* routes) {
  NetDebugPrint("Open Protocol\n");
  NetDebugPrint("DeviceHandle=%x\n", controller);
  RETURN_IF_ERROR(LogFailure("Open Tcp4 Protocol Fail\n", tcp_.Create(controller)));
  ScopeGuard give_up([&] { ReleaseQuietly(tcp_.Destroy()); });

  NetDebugPrint("Initialize Instance Data\n");
  RETURN_IF_ERROR(LogFailure("Initialize Instance Data Fail\n", completion_.Prepare()));
  NetDebugPrint("Configure Instance\n");
  RETURN_IF_ERROR(LogFailure("Configure Instance Fail\n", Configure(endpoints)));
  if (routes) {
    NetDebugPrint("HTTP Route\n");
    RETURN_IF_ERROR(LogFailure("HTTP add route table fail\n",
                               AddRoutes(tcp_, *routes, "TCP Add Route Fail, Status = %r\n")));
  }
  RETURN_IF_ERROR(Connect());
  give_up.Dismiss();
  return Status::Success;
}

Status TcpConnection::Configure(const Endpoints& endpoints) {
  const efi::Tcp4ConfigData config{.TimeToLive = kTimeToLive,
                                   .AccessPoint = {.StationAddress = endpoints.station,
                                                   .SubnetMask = endpoints.subnet_mask,
                                                   .RemoteAddress = endpoints.remote,
                                                   .RemotePort = kHttpPort,
                                                   .ActiveFlag = true},
                                   .ControlOption = &kOptions};
  LogAddress("TCP server address = %d.%d.%d.%d\n", endpoints.remote);
  NetDebugPrint("RemotePort = %d\n", kHttpPort);
  return LogFailure("TCP Configure Fail\n", tcp_.Call(&Tcp4::Configure, &config));
}

Status TcpConnection::Connect() {
  NetDebugPrint("TCP Connect\n");
  ASSIGN_OR_RETURN(efi::CompletionToken token, completion_.Arm());
  RETURN_IF_ERROR(LogFailure("Connect to Server Fail\n", tcp_.Call(&Tcp4::Connect, &token)));
  NetDebugPrint("TCP connect started\n");
  return LogFailure("TCP connect not completed = %r\n", Await(token, kIdleLimit));
}

Status TcpConnection::HttpTransmit(Bytes data) {
  const efi::FragmentData fragment = FragmentOf(data);
  efi::Tcp4TransmitData packet{.Push = true,
                               .DataLength = fragment.FragmentLength,
                               .FragmentCount = 1,
                               .FragmentTable = {fragment}};
  NetDebugPrint("TCP send length = %d\n", packet.DataLength);
  efi::IoToken<efi::Tcp4TransmitData> token{.Packet = &packet};
  ASSIGN_OR_RETURN(token.Completion, completion_.Arm());
  const Status status = tcp_.Call(&Tcp4::Transmit, &token);
  NetDebugPrint("HttpTransmit Status = %r\n", status);
  RETURN_IF_ERROR(status);
  const Status sent = Await(token.Completion, kIdleLimit);
  if (sent != Status::Timeout) NetDebugPrint("TCP send completed\n");
  NetDebugPrint("TCP send status = %r\n", sent);
  return sent;
}

Result<size_t> TcpConnection::Receive(MutableBytes space, const std::function<Status()>& watch) {
  const efi::FragmentData fragment =
      FragmentOf(space.first(std::min(space.size(), kLargestSegment)));
  efi::Tcp4ReceiveData packet{false, fragment.FragmentLength, 1, {fragment}};
  efi::IoToken<efi::Tcp4ReceiveData> token{.Packet = &packet};
  ASSIGN_OR_RETURN(token.Completion, completion_.Arm());
  RETURN_IF_ERROR(tcp_.Call(&Tcp4::Receive, &token));
  RETURN_IF_ERROR(Await(token.Completion, kIdleLimit, watch));
  return std::min(packet.DataLength, fragment.FragmentLength);
}

Status TcpConnection::Close() {
  const ScopeGuard release([&] { ReleaseQuietly(tcp_.Destroy()); });
  efi::Tcp4CloseToken token{};
  ASSIGN_OR_RETURN(token.Completion, completion_.Arm());
  RETURN_IF_ERROR(LogFailure("TCP close refused\n", tcp_.Call(&Tcp4::Close, &token)));
  RETURN_IF_ERROR(LogFailure("TCP close not completed\n", Await(token.Completion, kCloseLimit)));
  return tcp_.Destroy();
}

// The driver no longer holds the token when this returns. Not every driver can cancel one.
Status TcpConnection::Await(const efi::CompletionToken& token, Duration limit,
                            const std::function<Status()>& watch) {
  const Status waited = completion_.WaitUnless(limit, [&] {
    IgnoreStatus(tcp_.Call(&Tcp4::Poll), "the wait ends on its deadline whatever a poll says");
    return watch ? watch() : Status::Success;
  });
  if (IsOk(waited)) return token.Status;
  ReleaseQuietly(tcp_.Destroy());
  return waited;
}

}  // namespace net
