/*
 * Sends one DNS query at a time over a UDP child and waits for its answer. Connect must succeed
 * first: it creates the child, prepares the completion event, configures the addresses, adds
 * optional routes and learns the local port. Exchange then transmits, and receives until a
 * datagram answers the query or the deadline passes. Sending and receiving share one completion,
 * and both end in Await, which polls the driver and cancels what does not finish.
 */
#include "net/dns/dns_session.h"

#include "platform/scope_guard.h"
#include "platform/services.h"

namespace net {
namespace {

using Udp4 = efi::Udp4Protocol;

constexpr uint16_t kDnsPort = 53;
constexpr uint8_t kTimeToLive = 64;
constexpr Duration kTimeLimit = Seconds(10);

constexpr ChildLog kChildLog{
    .locating = "Locate Udp4 Binding Protocol\n",
    .not_located = "Locate Udp4 Binding Protocol Fail\n",
    .creating = "Create Udp Instance\n",
    .not_created = "Create Udp Instance Fail\n",
    .created = "UDP child handle = %x\n",
    .opening = "Open Udp Protocol\n",
    .not_opened = "Open Udp Protocol Fail Status = %r\n",
    .closing = "Debug: Close UDP4 Protocol\n",
    .not_closed = "UDP child not closed = %r\n",
    .destroying = "Debug: Destroy child\n",
    .not_destroyed = "UDP child not destroyed = %r\n",
    .destroyed = "Debug: Destroy child success\n",
};

}  // namespace

// The source port is 0 until LearnSourcePort fills in the one in use.
DnsSession::DnsSession(const Endpoints& endpoints)
    : endpoints_(endpoints),
      addresses_{endpoints.station, 0, endpoints.remote, kDnsPort},
      udp_(kChildLog) {}

Status DnsSession::Connect(efi::Handle controller, const efi::Ip4IpConfigData* routes) {
  if (!controller) return Status::Aborted;
  NetDebugPrint("DNS Connect start\n");
  NetDebugPrint("Open UDP4 Protocol\n");
  NetDebugPrint("DeviceHandle=%x\n", controller);
  RETURN_IF_ERROR(LogFailure("Open Udp4 Protocol Fail\n", udp_.Create(controller)));
  // Destroys the child if a later step fails; dismissed once the session is complete.
  ScopeGuard give_up([&] { ReleaseQuietly(udp_.Destroy()); });

  NetDebugPrint("Initialize UDP4 Instance Data\n");
  RETURN_IF_ERROR(LogFailure("Initialize UDP4 Instance Data Fail\n", completion_.Prepare()));
  NetDebugPrint("Configure UDP4 Instance\n");
  RETURN_IF_ERROR(LogFailure("Configure UDP4 Instance Fail\n", Configure()));
  if (routes) {
    NetDebugPrint("DNS Route\n");
    RETURN_IF_ERROR(LogFailure("DNS add route table fail\n",
                               AddRoutes(udp_, *routes, "Udp Add Route Fail, Status = %r\n")));
  }
  LearnSourcePort();
  give_up.Dismiss();
  return Status::Success;
}

Status DnsSession::Configure() {
  const efi::Udp4ConfigData config{.AcceptBroadcast = true,
                                   .AllowDuplicatePort = true,
                                   .TimeToLive = kTimeToLive,
                                   .StationAddress = endpoints_.station,
                                   .SubnetMask = endpoints_.subnet_mask,
                                   .RemoteAddress = endpoints_.remote,
                                   .RemotePort = kDnsPort};
  LogAddress("SubnetMask = %d.%d.%d.%d \n", config.SubnetMask);
  return LogFailure("UDP Configure Fail\n", udp_.Call(&Udp4::Configure, &config));
}

// Configure names no station port, so the driver chooses one; it is read back for the session data
// that Transmit passes along. A failed read does not fail the connection.
void DnsSession::LearnSourcePort() {
  efi::Udp4ConfigData config{};
  ReadIfPossible(udp_.Call(&Udp4::GetModeData, &config, nullptr, nullptr, nullptr));
  addresses_.SourcePort = config.StationPort;
  NetDebugPrint("DNS station port = %d\n", config.StationPort);
}

Result<DnsReply> DnsSession::Exchange(const DnsQuery& query) {
  RETURN_IF_ERROR(LogFailure("DNS query not sent\n", Transmit(query.datagram())));
  NetDebugPrint("DNS Receive\n");
  // Started after the send, which has a limit of its own, so an exchange can take about 10 + 10
  // seconds.
  Result<Event> deadline = Event::After(kTimeLimit);
  RETURN_IF_ERROR(LogFailure("Create Time Event fail = %r\n", deadline.status()));
  while (true) {
    // A datagram that waits already comes without a wait, so a flood of them would never let
    // the wait see its deadline.
    if (deadline->Check()) return LogFailure("DNS Receive Fail: %r\n", Status::Timeout);
    const Result<DnsReply> reply = Receive(query, *deadline);
    RETURN_IF_ERROR(LogFailure("DNS Receive Fail: %r\n", reply.status()));
    // A refusal that belongs to this query, such as an error code, is returned as a reply and not
    // as an error status.
    if (!reply->AnswersAnotherQuery()) return reply;
    NetDebugPrint("DNS datagram passed over, waiting on\n");
  }
}

Status DnsSession::Transmit(Bytes datagram) {
  NetDebugPrint("DNS query = %s\n", FormatEachByte(u"%x ", datagram));
  const efi::FragmentData fragment = FragmentOf(datagram);
  // The driver is given pointers to this data and to the token below, both on the stack, so the
  // function must not return before Await has seen the token finished or has cancelled it.
  efi::Udp4TransmitData data{&addresses_, nullptr, fragment.FragmentLength, 1, {fragment}};
  NetDebugPrint("DNS send length = %d\n", data.DataLength);

  efi::IoToken<efi::Udp4TransmitData> token{.Packet = &data};
  ASSIGN_OR_RETURN(token.Completion, completion_.Arm());
  RETURN_IF_ERROR(udp_.Call(&Udp4::Transmit, &token));
  const Status status = Await(token.Completion);
  if (status != Status::Timeout) NetDebugPrint("DNS send completed\n");
  NetDebugPrint("DNS send status = %r\n", status);
  return status;
}

// One datagram, as the query reads it. One that is not from the server answers another query.
Result<DnsReply> DnsSession::Receive(const DnsQuery& query, Event& deadline) {
  NetDebugPrint("DNS receive started\n");
  efi::IoToken<efi::Udp4ReceiveData> token{};
  ASSIGN_OR_RETURN(token.Completion, completion_.Arm());
  RETURN_IF_ERROR(LogFailure("DNS receive refused = %r\n", udp_.Call(&Udp4::Receive, &token)));
  const Status status = Await(token.Completion, &deadline);
  NetDebugPrint("DNS receive status = %r\n", status);
  if (status == Status::Timeout) return status;
  NetDebugPrint("DNS receive completed\n");
  RETURN_IF_ERROR(LogFailure("DNS receive failed\n", status));
  if (!token.Packet) return Status::LoadError;

  // Signalling the event gives the buffer back to the driver. The answer lies in that buffer, so
  // it must be read before this scope ends; the reply holds its own copy of the address.
  const ScopeGuard recycle(
      [&] { ReleaseQuietly(BootServices().SignalEvent(token.Packet->RecycleSignal)); });
  const efi::Udp4ReceiveData& received = *token.Packet;
  const Bytes answer = received.FragmentCount == 0
                           ? Bytes()
                           : BytesAt(received.FragmentTable[0].FragmentBuffer,
                                     received.FragmentTable[0].FragmentLength);
  NetDebugPrint("DNS answer size = %d\n", answer.size());
  NetDebugPrint("DNS answer = %s\n", FormatEachByte(u"%x ", answer));
  if (!IsFromServer(received.UdpSession)) return DnsReply{.refusal = DnsRefusal::OtherSender};
  return query.Read(answer, {endpoints_.station, endpoints_.subnet_mask});
}

bool DnsSession::IsFromServer(const efi::Udp4SessionData& ends) const {
  // Both must match: the server's address with another port still counts as another sender.
  if (ends.SourceAddress == endpoints_.remote && ends.SourcePort == kDnsPort) return true;
  LogAddress("DNS datagram from another sender = %d.%d.%d.%d\n", ends.SourceAddress);
  NetDebugPrint("DNS datagram source port = %d\n", ends.SourcePort);
  return false;
}

// The driver no longer holds the token when this returns. A deadline shared by several waits
// ends this one as soon as it passes.
Status DnsSession::Await(efi::CompletionToken& token, Event* deadline) {
  // An error from the callback ends the wait. A receive begun 9 seconds into the shared deadline
  // thus ends after 1 more second, not after the full 10.
  const Status waited = completion_.WaitUnless(kTimeLimit, [&] {
    if (deadline && deadline->Check()) return Status::Timeout;
    IgnoreStatus(udp_.Call(&Udp4::Poll), "the wait ends on its deadline whatever a poll says");
    return Status::Success;
  });
  // The wait tells only that the event fired; whether the transfer succeeded is in the token.
  if (IsOk(waited)) return token.Status;
  // Takes the token back from the driver, which could otherwise write to it after the caller's
  // frame is gone.
  ReleaseQuietly(udp_.Call(&Udp4::Cancel, &token));
  return waited;
}

}  // namespace net
