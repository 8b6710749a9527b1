#include "board/network/pppoe_data_path.h"

#include <algorithm>

#include "board/network/pppoe_encapsulation.h"
#include "platform/byte_reader.h"
#include "platform/entry.h"
#include "platform/services.h"

namespace board {
namespace {

// Null unless a session is up on this controller.
const PppoeSessionProtocol* SessionOn(const efi::SimpleNetworkProtocol& network) {
  const auto* session = LocateProtocol<PppoeSessionProtocol>();
  const Bytes address = Bytes(network.Mode->CurrentAddress).first(sizeof(EthernetAddress));
  return session && session->Valid && SameBytes(session->ClientAddress, address) ? session
                                                                                 : nullptr;
}

EthernetHeader HeaderOf(Bytes frame) { return ByteReader(frame).Read<EthernetHeader>(); }

}  // namespace

void PppoeDataPath::Install() {
  controller_arrival_ =
      Event::OnProtocol(Network::kGuid, [this] { AdoptControllers(); }).value_or({});
  AdoptControllers();
}

void PppoeDataPath::AdoptControllers() {
  constexpr auto kOurTransmit = &PROTOCOL_FUNCTION(PppoeDataPath::Transmit);
  for (const efi::Handle handle : LocateHandles<Network>()) {
    Network* network = HandleProtocol<Network>(handle);
    if (network->Transmit == kOurTransmit) continue;
    // In front, since a restarted driver may have been given the address of its last instance.
    controllers_.push_front({network, *network});
    network->GetStatus = PROTOCOL_FUNCTION(PppoeDataPath::GetStatus);
    network->Transmit = kOurTransmit;
    network->Receive = PROTOCOL_FUNCTION(PppoeDataPath::Receive);
  }
}

PppoeDataPath::Controller& PppoeDataPath::Find(Network* network) {
  return *std::find_if(controllers_.begin(), controllers_.end(),
                       [&](const Controller& controller) { return controller.network == network; });
}

Status PppoeDataPath::Transmit(Network* network, size_t header_size, size_t size, void* buffer,
                               efi::MacAddress* source, efi::MacAddress* destination,
                               uint16_t* type) {
  const TplGuard guard(efi::Tpl::Callback);
  Controller& controller = Find(network);
  if (const PppoeSessionProtocol* session = SessionOn(*network)) {
    const Bytes frame = BytesAt(buffer, size);
    const uint16_t kind = header_size && type ? *type : uint16_t{HeaderOf(frame).type};
    if (kind == kEtherTypeIpv4) {
      std::optional<ByteVector> wrapped = WrapIpv4(*session, frame);
      return wrapped ? SendInstead(controller, std::move(*wrapped), buffer) : Status::BadBufferSize;
    }
    if (kind == kEtherTypeArp) {
      if (auto reply = AnswerArp(*session, frame)) controller.arp_replies.push_back(*reply);
      controller.never_sent.push_back(buffer);
      return Status::Success;
    }
  }
  return controller.stock.Transmit(network, header_size, size, buffer, source, destination, type);
}

Status PppoeDataPath::SendInstead(Controller& controller, ByteVector frame, void* original) {
  RETURN_IF_ERROR(controller.stock.Transmit(controller.network, 0, frame.size(), frame.data(),
                                            nullptr, nullptr, nullptr));
  controller.substitutes.push_back({std::move(frame), original});
  return Status::Success;
}

Status PppoeDataPath::GetStatus(Network* network, uint32_t* interrupts, void** sent_buffer) {
  const TplGuard guard(efi::Tpl::Callback);
  Controller& controller = Find(network);
  RETURN_IF_ERROR(controller.stock.GetStatus(network, interrupts, sent_buffer));
  if (!sent_buffer) return Status::Success;

  std::vector<Substitute>& substitutes = controller.substitutes;
  const auto sent = std::find_if(substitutes.begin(), substitutes.end(),
                                 [&](const auto& one) { return one.frame.data() == *sent_buffer; });
  if (sent != substitutes.end()) {
    *sent_buffer = sent->original;
    substitutes.erase(sent);
  } else if (!*sent_buffer && !controller.never_sent.empty()) {
    *sent_buffer = controller.never_sent.front();
    controller.never_sent.pop_front();
  }
  return Status::Success;
}

Status PppoeDataPath::Receive(Network* network, size_t* header_size, size_t* size, void* buffer,
                              efi::MacAddress* source, efi::MacAddress* destination,
                              uint16_t* type) {
  if (!size || !buffer) return Status::InvalidParameter;
  const TplGuard guard(efi::Tpl::Callback);
  RETURN_IF_ERROR(NextFrame(Find(network), size, buffer));
  if (const PppoeSessionProtocol* session = SessionOn(*network)) {
    *size = UnwrapIpv4(*session, MutableBytesAt(buffer, *size));
  }
  const EthernetHeader header = HeaderOf(BytesAt(buffer, *size));
  if (header_size) *header_size = sizeof header;
  if (source) CopyBytes(*source, header.source);
  if (destination) CopyBytes(*destination, header.destination);
  if (type) *type = header.type;
  return Status::Success;
}

Status PppoeDataPath::NextFrame(Controller& controller, size_t* size, void* buffer) {
  if (controller.arp_replies.empty()) {
    return controller.stock.Receive(controller.network, nullptr, size, buffer, nullptr, nullptr,
                                    nullptr);
  }
  const ByteVector& reply = controller.arp_replies.front();
  if (std::exchange(*size, reply.size()) < reply.size()) return Status::BufferTooSmall;
  CopyBytes(MutableBytesAt(buffer, *size), reply);
  controller.arp_replies.pop_front();
  return Status::Success;
}

}  // namespace board
