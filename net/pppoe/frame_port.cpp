#include "net/pppoe/frame_port.h"

#include "net/debug_print.h"
#include "platform/byte_writer.h"
#include "platform/services.h"

namespace net {
namespace {

using Mnp = efi::ManagedNetworkProtocol;

constexpr ChildLog kChildLog{
    .not_located = "Locate Mnp Service Binding Fail = %r\n",
    .creating = "Create Mnp Child Handle\n",
    .not_created = "Create Mnp Child Fail= %r\n",
    .not_opened = "Open Mnp Protocol Fail= %r\n",
};

}  // namespace

// All that the driver may look at until it has sent a frame.
struct FramePort::Transmission {
  OutgoingFrame frame;
  efi::ManagedNetworkTransmitData data{};
  efi::IoToken<efi::ManagedNetworkTransmitData> token{};
  Event sent;
  bool done = false;
};

FramePort::FramePort() : mnp_(kChildLog) {}

FramePort::~FramePort() { Close(); }

Status FramePort::Open(efi::Handle controller, uint16_t ether_type) {
  RETURN_IF_ERROR(mnp_.Create(controller));
  NetDebugPrint("Include Mnp Configuration Table\n");
  const efi::ManagedNetworkConfigData filter{.ProtocolTypeFilter = ether_type,
                                             .EnableUnicastReceive = true,
                                             .EnableBroadcastReceive = true,
                                             .FlushQueuesOnReset = true};
  RETURN_IF_ERROR(LogFailure("Include Mnp Configuration Table Fail = %r\n",
                             mnp_.Call(&Mnp::Configure, &filter)));
  efi::SimpleNetworkMode mode{};
  RETURN_IF_ERROR(
      LogFailure("MNP mode not read = %r\n", mnp_.Call(&Mnp::GetModeData, nullptr, &mode)));
  CopyBytes(address_, mode.CurrentAddress);
  return Status::Success;
}

Status FramePort::Listen(std::function<void(Bytes)> on_frame) {
  on_frame_ = std::move(on_frame);
  ASSIGN_OR_RETURN(arrival_, Event::Create([this] { FrameReceived(); }));
  return StartReceive();
}

Status FramePort::StartReceive() {
  receive_token_ = {{arrival_.handle(), Status::NotReady}, nullptr};
  return mnp_.Call(&Mnp::Receive, &receive_token_);
}

void FramePort::FrameReceived() {
  if (!mnp_) return;
  NetDebugPrint("~~PPPOE Frame Received~~\n");
  const efi::ManagedNetworkReceiveData* data = receive_token_.Packet;
  if (IsError(receive_token_.Completion.Status) || !data) {
    NetDebugPrint("Mnp error, Status=%r.\n", receive_token_.Completion.Status);
    return;
  }
  NetDebugPrint("PPPOE Input Frame\n");
  ByteWriter frame;
  frame.Append(BytesAt(data->MediaHeader, sizeof(EthernetHeader)))
      .Append(BytesAt(data->PacketData, data->DataLength));
  ReleaseQuietly(BootServices().SignalEvent(data->RecycleEvent));

  LogFrame("PPPoE frame received", frame.bytes());
  on_frame_(frame.bytes());
  LogFailureAndGoOn("Mnp error, Status=%r.\n", StartReceive());
}

void FramePort::Send(OutgoingFrame frame) {
  LogFrame("PPPoE frame sent", frame);
  std::erase_if(transmissions_, [](const auto& earlier) { return earlier->done; });

  auto owner = std::make_unique<Transmission>();
  Transmission& transmission = *owner;
  Result<Event> sent = Event::Create([&transmission] {
    transmission.frame = OutgoingFrame();
    transmission.done = true;
  });
  if (IsError(LogFailure("Create Event Fail\n", sent.status()))) return;
  transmission.sent = std::move(*sent);
  transmission.frame = std::move(frame);
  const efi::FragmentData whole = FragmentOf(transmission.frame);
  constexpr uint16_t kHeaderSize = sizeof(EthernetHeader);
  transmission.data = {.DataLength = whole.FragmentLength - kHeaderSize,
                       .HeaderLength = kHeaderSize,
                       .FragmentCount = 1,
                       .FragmentTable = {whole}};
  transmission.token = {{transmission.sent.handle(), Status::NotReady}, &transmission.data};
  if (IsOk(LogFailure("Mnp Transmit Fail\n", mnp_.Call(&Mnp::Transmit, &transmission.token)))) {
    transmissions_.push_back(std::move(owner));
  }
}

void FramePort::Close() {
  ReleaseQuietly(mnp_.Destroy());
  arrival_.Close();
  transmissions_.clear();
  on_frame_ = nullptr;
}

}  // namespace net
