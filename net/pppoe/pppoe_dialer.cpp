#include "net/pppoe/pppoe_dialer.h"

#include "net/debug_print.h"

namespace net {

PppoeDialer::PppoeDialer(const EthernetAddress& client, Credentials credentials, FrameSender send,
                         RandomSource random)
    : discovery_(client, send),
      link_(
          std::move(credentials),
          [this, send](Bytes payload) {
            send(BuildPppoeFrame(discovery_.address(), PppoeCode::SessionData, {payload}));
          },
          std::move(random)) {}

void PppoeDialer::Receive(Bytes bytes) {
  const std::optional<PppoeFrame> frame = PppoeFrame::Parse(bytes);
  if (!frame) return;
  if (frame->header.ethernet.type == kEtherTypePppoeDiscovery) {
    NetDebugPrint("Receive Discovery Session\n");
    discovery_.Receive(*frame);
    if (discovery_.state() == PppoeDiscovery::State::EndedByServer) link_.Fail();
    return;
  }
  NetDebugPrint("Receive Session Phase\n");
  if (const std::string_view objection = ObjectionTo(frame->header); !objection.empty()) {
    NetDebugPrint(objection);
    return;
  }
  link_.Receive(frame->payload);
}

// Empty for a frame of our session.
std::string_view PppoeDialer::ObjectionTo(const PppoeHeader& header) const {
  const PppoeAddress& ours = discovery_.address();
  if (header.code != PppoeCode::SessionData) return "Session stage packet with non-0 code\n";
  if (!HasSession() || header.session_id != ours.session_id) return "Session id is no match\n";
  if (header.ethernet.source != ours.server) return "Packet not from expected server\n";
  if (header.ethernet.destination != ours.client) return "Packet is not directly for us\n";
  return {};
}

void PppoeDialer::Tick() {
  discovery_.Tick();
  if (HasSession()) link_.Tick();
}

}  // namespace net
