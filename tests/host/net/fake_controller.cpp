/*
 * Imitates the firmware's network stack: one handle carries service bindings that create and
 * destroy frame, IP, DHCP, UDP and TCP children. A child is both the protocol table its client
 * calls and a Child in the controller's list, and Member leads from the table to its methods. UDP
 * and TCP requests are answered by the shared Internet, while raw frames go out through
 * on_transmit and come back through Deliver. Receive tokens are parked in a PendingToken until a
 * poll, a delivery or the child's end completes them. Clients have to destroy their children
 * before the controller goes.
 */
#include "tests/host/net/fake_controller.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/byte_reader.h"
#include "platform/efi/managed_network.h"
#include "platform/efi/tcp4.h"
#include "platform/efi/udp4.h"
#include "platform/services.h"
#include "tests/host/fake/scheduler.h"

namespace fake {

// Lets one list own children of different protocols. Take does nothing by default, so a child that
// has no use for raw frames ignores Deliver.
struct NetworkController::Child {
  virtual ~Child() = default;
  virtual void Take(Bytes /*frame*/) {}

  NetworkController* controller = nullptr;
  efi::Handle handle = nullptr;
};

namespace {

using Child = NetworkController::Child;
using Address = efi::Ipv4Address;

template <auto Method>
struct Member;

// Wraps a member function as a plain function with the firmware's calling convention. Protocol is
// deduced from the table slot being filled, and the static_cast goes from that base to the whole
// child, so Protocol must be a base of Class.
template <typename Class, typename... Arguments, Status (Class::*Method)(Arguments...)>
struct Member<Method> {
  template <typename Protocol>
  static Status EFIAPI Call(Protocol* self, Arguments... arguments) {
    return (static_cast<Class*>(self)->*Method)(arguments...);
  }
};

// The status is stored before the signal because the event's notification may read it at once. The
// result of the operation travels in the token, and the returned Success says just that the call
// was taken.
Status Complete(efi::CompletionToken& token, Status status) {
  token.Status = status;
  EXPECT_EQ(BootServices().SignalEvent(token.Event), Status::Success) << "the event is gone";
  return Status::Success;
}

// The token of a receive that has yet to be answered. As in a real stack, it is written to and
// signalled when its child goes.
template <typename Data>
class PendingToken {
 public:
  ~PendingToken() { Finish(Status::Aborted); }

  Status Hold(efi::IoToken<Data>* token) {
    return std::exchange(token_, token) ? Status::AccessDenied : Status::Success;
  }
  // The token is let go before its event is signalled, so a notification that asks for the next
  // receive finds the place free. Does nothing when no token is held.
  void Finish(Status status) {
    if (token_)
      IgnoreStatus(Complete(std::exchange(token_, nullptr)->Completion, status),
                   "the fake goes on whatever this returns, as the firmware does");
  }
  efi::IoToken<Data>* get() const { return token_; }

 private:
  efi::IoToken<Data>* token_ = nullptr;
};

Bytes BytesOf(const efi::FragmentData& fragment) {
  return BytesAt(fragment.FragmentBuffer, fragment.FragmentLength);
}

struct Routing {
  bool Reaches(const Address& remote) const {
    const uint64_t network = LoadUnsigned(mask);
    return network == UINT32_MAX || gateway == NetworkController::kRouter ||
           ((LoadUnsigned(station) ^ LoadUnsigned(remote)) & network) == 0;
  }

  Address station{}, mask{}, gateway{};
};

// Fills in no methods. It is there so that the IP4 service can create and destroy children.
struct IpChild : efi::Ip4Protocol, Child {};

// State, address and options live in the controller, so its DHCP children share them and they
// outlast a child.
struct DhcpChild : efi::Dhcp4Protocol, Child {
  DhcpChild()
      : Dhcp4Protocol{.GetModeData = Member<&DhcpChild::DoGetModeData>::Call,
                      .Configure = Member<&DhcpChild::DoConfigure>::Call,
                      .Start = Member<&DhcpChild::DoStart>::Call,
                      .Stop = Member<&DhcpChild::DoStop>::Call} {}

  Status DoGetModeData(efi::Dhcp4ModeData* mode) {
    *mode = {.State = controller->dhcp_state,
             .ClientAddress = controller->leased_address,
             .RouterAddress = NetworkController::kRouter,
             .SubnetMask = NetworkController::kMask};
    return Status::Success;
  }
  Status DoConfigure(const efi::Dhcp4ConfigData* config) {
    if (controller->dhcp_state == efi::Dhcp4State::Selecting) return Status::AccessDenied;
    // Keeps the last option of the list, which therefore must not be empty. An option is a code, a
    // length and its data, so one of length 3 is stored as 5 bytes.
    const uint8_t* option = config->OptionList[config->OptionCount - 1];
    controller->dhcp_options.assign(option, option + 2 + option[1]);
    return Status::Success;
  }
  Status DoStart(efi::Event completion) {
    // With an outcome set, the exchange is over and the event signalled before Start returns.
    // Without one the state stays Selecting, in which Configure is refused until Stop.
    controller->dhcp_state = controller->dhcp_outcome.value_or(efi::Dhcp4State::Selecting);
    return controller->dhcp_outcome ? BootServices().SignalEvent(completion) : Status::Success;
  }
  Status DoStop() {
    controller->dhcp_state = efi::Dhcp4State::Stopped;
    return Status::Success;
  }
};

struct UdpChild : efi::Udp4Protocol, Child {
  static constexpr uint16_t kStationPort = 1024;

  UdpChild()
      : Udp4Protocol{.GetModeData = Member<&UdpChild::DoGetModeData>::Call,
                     .Configure = Member<&UdpChild::DoConfigure>::Call,
                     .Routes = Member<&UdpChild::DoRoutes>::Call,
                     .Transmit = Member<&UdpChild::DoTransmit>::Call,
                     .Receive = Member<&UdpChild::DoReceive>::Call,
                     .Cancel = Member<&UdpChild::DoCancel>::Call,
                     .Poll = Member<&UdpChild::DoPoll>::Call} {}
  ~UdpChild() override { EXPECT_FALSE(lent) << "received data was not recycled"; }

  Status DoGetModeData(efi::Udp4ConfigData* config, void*, void*, void*) {
    config->StationPort = kStationPort;
    return Status::Success;
  }
  Status DoConfigure(const efi::Udp4ConfigData* config) {
    // This also clears the gateway, so Routes has to come after Configure.
    routing = {config->StationAddress, config->SubnetMask};
    return Status::Success;
  }
  Status DoRoutes(bool, const Address*, const Address*, const Address* gateway) {
    routing.gateway = *gateway;
    return Status::Success;
  }
  Status DoTransmit(efi::IoToken<efi::Udp4TransmitData>* token) {
    const Address& server = token->Packet->UdpSessionData->DestinationAddress;
    if (!routing.Reaches(server)) return Status::NotFound;
    // Answers are queued here even if a receive is pending. They reach the client at its next Poll
    // or Receive.
    for (Internet::Datagram& datagram :
         controller->internet.Ask(server, BytesOf(token->Packet->FragmentTable[0]))) {
      arriving.push_back(std::move(datagram));
    }
    return Complete(token->Completion, Status::Success);
  }
  // As in the firmware's stack, a datagram that waits already is handed over at once.
  Status DoReceive(efi::IoToken<efi::Udp4ReceiveData>* token) {
    if (const Status held = pending.Hold(token); IsError(held)) return held;
    IgnoreStatus(DoPoll(), "a receive with nothing waiting is answered later");
    return Status::Success;
  }
  Status DoCancel(efi::CompletionToken*) {
    pending.Finish(Status::Aborted);
    return Status::Success;
  }
  Status DoPoll() {
    if (!pending.get()) return Status::NotReady;
    const std::optional<Internet::Flood>& flood = controller->internet.flood;
    // While the flood lasts, a poll costs 10 ms and puts the flood's datagram ahead of real
    // answers. The time spent is what brings the flood to its end within a polling loop.
    if (flood && Scheduler::Get().now().microseconds < flood->until.microseconds) {
      Scheduler::Get().Spend(Milliseconds(10));
      arriving.push_front(flood->datagram);
    }
    if (arriving.empty()) return Status::NotReady;
    EXPECT_FALSE(lent) << "received data was not recycled before the next receive";
    Internet::Datagram& datagram = arriving.front();
    lent_bytes = std::move(datagram.bytes);
    const efi::Udp4SessionData ends{datagram.source, datagram.source_port, routing.station,
                                    kStationPort};
    arriving.pop_front();
    const uint32_t size = lent_bytes.size();
    data = {{}, recycle.handle(), ends, size, 1, {{size, lent_bytes.data()}}};
    // Set before the token is finished, since the notification may recycle the data straight away.
    // Set afterwards, the flag would stay true and fail the checks.
    lent = true;
    pending.get()->Packet = &data;
    pending.Finish(Status::Success);
    return Status::Success;
  }

  Routing routing;
  std::deque<Internet::Datagram> arriving;
  ByteVector lent_bytes;
  efi::Udp4ReceiveData data{};
  bool lent = false;
  Event recycle = *Event::Create([this] { lent = false; });
  // Declared last and so destroyed first: the abort is signalled while the other members still
  // exist.
  PendingToken<efi::Udp4ReceiveData> pending;
};

struct TcpChild : efi::Tcp4Protocol, Child {
  TcpChild()
      : Tcp4Protocol{.Configure = Member<&TcpChild::DoConfigure>::Call,
                     .Routes = Member<&TcpChild::DoRoutes>::Call,
                     .Connect = Member<&TcpChild::DoConnect>::Call,
                     .Transmit = Member<&TcpChild::DoTransmit>::Call,
                     .Receive = Member<&TcpChild::DoReceive>::Call,
                     .Close = Member<&TcpChild::DoClose>::Call,
                     .Poll = Member<&TcpChild::DoPoll>::Call} {}

  Status DoConfigure(const efi::Tcp4ConfigData* config) {
    ends = config->AccessPoint;
    routing = {ends.StationAddress, ends.SubnetMask};
    return Status::Success;
  }
  Status DoRoutes(bool, const Address*, const Address*, const Address* gateway) {
    routing.gateway = *gateway;
    return Status::Success;
  }
  Status DoConnect(efi::CompletionToken* token) {
    // One web server on port 80 answers. Other attempts complete at once with a timeout in the
    // token. They are still listed in tcp_remotes but not counted as connections.
    const bool answers = ends.RemoteAddress == Internet::kWebServer && ends.RemotePort == 80 &&
                         routing.Reaches(ends.RemoteAddress);
    controller->internet.connections += answers;
    controller->tcp_station = ends.StationAddress;
    controller->tcp_remotes.push_back(ends.RemoteAddress);
    return Complete(*token, answers ? Status::Success : Status::Timeout);
  }
  Status DoTransmit(efi::IoToken<efi::Tcp4TransmitData>* token) {
    const Bytes request = BytesOf(token->Packet->FragmentTable[0]);
    response = controller->internet.Get({request.begin(), request.end()});
    segment = offset = 0;
    return Complete(token->Completion, Status::Success);
  }
  // Unlike UDP, this never hands data over itself. Bytes move in DoPoll alone.
  Status DoReceive(efi::IoToken<efi::Tcp4ReceiveData>* token) { return pending.Hold(token); }
  Status DoClose(efi::Tcp4CloseToken* token) {
    return Complete(token->Completion, Status::Success);
  }
  Status DoPoll() {
    if (!pending.get()) return Status::NotReady;
    // Segments are served in order. After the last one, then_repeats is served over and over if it
    // is set. Otherwise the receive ends with a FIN or stays pending, depending on then_closes.
    const bool repeating = segment == response.segments.size() && !response.then_repeats.empty();
    if (segment == response.segments.size() && !repeating) {
      if (response.then_closes) pending.Finish(efi::kConnectionFin);
      return Status::NotReady;
    }
    const Duration now = Scheduler::Get().now();
    if (now < next_bytes_due) return Status::NotReady;
    const std::string& current = repeating ? response.then_repeats : response.segments[segment];
    Bytes rest = ElementBytes(current).subspan(offset);
    // A pace caps one receive and sets the earliest time of the next. At 100 bytes a turn, 250
    // bytes arrive as 100, 100 and 50 if the client's buffer has room.
    if (response.pace) {
      rest = rest.first(std::min(rest.size(), response.pace->bytes));
      next_bytes_due = {now.microseconds + response.pace->pause.microseconds};
    }
    efi::Tcp4ReceiveData& data = *pending.get()->Packet;
    const auto& [room, buffer] = data.FragmentTable[0];
    data.DataLength = CopyBytes(MutableBytesAt(buffer, room), rest);
    offset += data.DataLength;
    // A receive never crosses a segment's end: 10 bytes read into a 4-byte buffer come as 4, 4 and
    // 2. When repeating, `segment` stays put and just the offset starts over.
    if (offset == current.size()) segment += !repeating, offset = 0;
    pending.Finish(Status::Success);
    return Status::Success;
  }

  efi::Tcp4AccessPoint ends{};
  Routing routing;
  Internet::Response response;
  size_t segment = 0;
  size_t offset = 0;
  Duration next_bytes_due{};
  PendingToken<efi::Tcp4ReceiveData> pending;
};

struct FrameChild : efi::ManagedNetworkProtocol, Child {
  FrameChild()
      : ManagedNetworkProtocol{.GetModeData = Member<&FrameChild::DoGetModeData>::Call,
                               .Configure = Member<&FrameChild::DoConfigure>::Call,
                               .Transmit = Member<&FrameChild::DoTransmit>::Call,
                               .Receive = Member<&FrameChild::DoReceive>::Call} {}

  Status DoGetModeData(efi::ManagedNetworkConfigData*, efi::SimpleNetworkMode* mode) {
    CopyBytes(mode->CurrentAddress, NetworkController::kAddress);
    return Status::Success;
  }
  Status DoConfigure(const efi::ManagedNetworkConfigData* config) {
    filter = config->ProtocolTypeFilter;
    return Status::Success;
  }
  Status DoTransmit(efi::IoToken<efi::ManagedNetworkTransmitData>* token) {
    const Bytes frame = BytesOf(token->Packet->FragmentTable[0]);
    EXPECT_EQ(token->Packet->HeaderLength + token->Packet->DataLength, frame.size());
    // The hook may call Deliver from in here, so a reply can be queued or handed over before this
    // transmit completes.
    if (controller->on_transmit) controller->on_transmit(frame);
    return Complete(token->Completion, Status::Success);
  }
  Status DoReceive(efi::IoToken<efi::ManagedNetworkReceiveData>* token) {
    RETURN_IF_ERROR(pending.Hold(token));
    HandOver();
    return Status::Success;
  }
  void Take(Bytes frame) override {
    // The frame must hold at least an Ethernet header. Matching frames wait in the queue when no
    // receive is pending.
    if (ReadAt<EthernetHeader>(frame)->type != filter) return;
    queue.push_back(ToVector(frame));
    HandOver();
  }
  void HandOver() {
    if (!pending.get() || queue.empty()) return;
    // Replaces the bytes of the frame before, so a client must be done with those when it asks for
    // another. Finish comes last because its notification may lead back in here.
    lent = std::move(queue.front());
    queue.pop_front();
    data = {.RecycleEvent = recycle.handle(),
            .DataLength = static_cast<uint32_t>(lent.size() - sizeof(EthernetHeader)),
            .MediaHeader = lent.data(),
            .PacketData = lent.data() + sizeof(EthernetHeader)};
    pending.get()->Packet = &data;
    pending.Finish(Status::Success);
  }

  uint16_t filter = 0;
  std::deque<ByteVector> queue;
  ByteVector lent;
  efi::ManagedNetworkReceiveData data{};
  // Notify lies above the Callback level held by Deliver, so recycling takes effect without
  // waiting for that to end.
  Event recycle = *Event::Create([this] { lent = ByteVector(); }, efi::Tpl::Notify);
  PendingToken<efi::ManagedNetworkReceiveData> pending;
};

}  // namespace

struct NetworkController::Binding : efi::ServiceBindingProtocol {
  template <typename ChildType, typename Protocol>
  Status Create(efi::Handle* handle) {
    auto child = std::make_unique<ChildType>();
    child->controller = controller;
    // The child's handle is still null, which makes the install create a new one. On failure the
    // unique_ptr frees the child and the list stays as it was.
    RETURN_IF_ERROR(InstallProtocol<Protocol>(child->handle, *child));
    *handle = child->handle;
    controller->children_.push_back(std::move(child));
    return Status::Success;
  }

  Status Destroy(efi::Handle handle) {
    EXPECT_TRUE(ProtocolOpeners(handle, protocol).empty());
    // The installed interface points into the child, so it is withdrawn before the child is freed.
    // Freeing it aborts a receive that is still pending.
    IgnoreStatus(UninstallProtocol(handle, protocol, HandleProtocol(handle, protocol)),
                 "what is let go of here is forgotten either way");
    controller->children_.remove_if([&](const auto& child) { return child->handle == handle; });
    return Status::Success;
  }

  NetworkController* controller;
  Guid protocol;
};

NetworkController::NetworkController(Internet& internet) : internet(internet) { Plug(); }

NetworkController::~NetworkController() { EXPECT_EQ(child_count(), 0u); }

void NetworkController::Plug() {
  // A null handle makes the first install create a fresh one, which the services below then join.
  handle_ = nullptr;
  IgnoreStatus(InstallProtocol(handle_, efi::kIp4Config2ProtocolGuid, nullptr),
               "the fake goes on whatever this returns, as the firmware does");
  AddService<FrameChild, efi::ManagedNetworkProtocol>();
  AddService<IpChild, efi::Ip4Protocol>();
  AddService<DhcpChild, efi::Dhcp4Protocol>();
  AddService<UdpChild, efi::Udp4Protocol>();
  AddService<TcpChild, efi::Tcp4Protocol>();
}

template <typename ChildType, typename Protocol>
void NetworkController::AddService() {
  const efi::ServiceBindingProtocol members{Member<&Binding::Create<ChildType, Protocol>>::Call,
                                            Member<&Binding::Destroy>::Call};
  // Held by pointer because the installed interface must keep its address while the vector grows.
  // The binding remembers the children's GUID, while the controller's handle gets the service's.
  bindings_.push_back(std::make_unique<Binding>(Binding{members, this, Protocol::kGuid}));
  IgnoreStatus(InstallProtocol(handle_, Protocol::kServiceGuid, bindings_.back().get()),
               "the fake goes on whatever this returns, as the firmware does");
}

void NetworkController::Deliver(Bytes frame) {
  // Holds back notifications at Callback level or below until the loop is over, so they cannot
  // create or destroy children while the list is being walked.
  const TplGuard guard(efi::Tpl::Callback);
  for (const auto& child : children_) child->Take(frame);
}

}  // namespace fake
