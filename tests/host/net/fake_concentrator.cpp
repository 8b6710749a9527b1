/*
 * Plays the server end of a PPPoE session against whatever a client transmits through the fake
 * controller. The constructor hooks the transmit path: a frame is parsed, logged, offered to
 * `intercept` and, unless taken there, answered as discovery or PPP. PPP replies are built by
 * SendPacket, and both kinds leave through Send, inside the client's own transmit call. No
 * negotiation state is kept, so a packet is answered from its content and the public settings,
 * which a test may change between packets.
 */
#include "tests/host/net/fake_concentrator.h"

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/digest.h"
#include "tests/host/fake/scheduler.h"
#include "tests/host/net/hex.h"

namespace fake {
namespace {

enum : uint16_t { kLcp = 0xC021, kPap = 0xC023, kChap = 0xC223, kIpcp = 0x8021 };
enum : uint8_t { kRequest = 1, kAck, kNak, kReject };

constexpr size_t kShortestFrame = 60;
constexpr uint8_t kChallengeIdentifier = 7;
constexpr uint8_t kChallenge[] = {4, 0xDE, 0xAD, 0xBE, 0xEF};

}  // namespace

Concentrator::Concentrator(NetworkController& controller) : controller_(controller) {
  controller.on_transmit = [this](Bytes bytes) {
    ByteReader reader(bytes);
    const auto header = reader.Read<PppoeHeader>();
    const Frame frame{header.code, header.session_id, ToVector(reader.Take(header.length)),
                      Scheduler::Get().now()};
    // Logged before `intercept` runs, so swallowed frames show up in Received too. The handlers
    // get the local copy, which stays valid when the vector grows.
    received.push_back(frame);
    if (intercept(frame)) return;
    frame.code == PppoeCode::SessionData ? AnswerPpp(frame.payload) : AnswerDiscovery(frame);
  };
}

void Concentrator::Send(PppoeCode code, uint16_t session, Bytes payload,
                        const EthernetAddress& from) {
  const uint16_t type =
      code == PppoeCode::SessionData ? kEtherTypePppoeSession : kEtherTypePppoeDiscovery;
  ByteWriter frame;
  frame.Append(NetworkController::kAddress).Append(from).BigU16(type).U8(0x11).Write(code);
  frame.BigU16(session).BigU16(payload.size()).Append(payload);
  // The inner min keeps the subtraction from wrapping: a 30-byte frame gets 30 bytes of fill, an
  // 80-byte one none. The PPPoE length field written above does not count the fill.
  controller_.Deliver(frame.Fill(kShortestFrame - std::min(frame.size(), kShortestFrame)).bytes());
}

std::vector<Concentrator::Frame> Concentrator::Received(PppoeCode code) const {
  std::vector<Frame> frames = received;
  std::erase_if(frames, [&](const Frame& frame) { return frame.code != code; });
  return frames;
}

std::vector<ByteVector> Concentrator::ReceivedPpp(Bytes start) const {
  std::vector<ByteVector> payloads;
  for (const Frame& frame : Received(PppoeCode::SessionData)) {
    if (SameBytes(ByteReader(frame.payload).Take(start.size()), start)) {
      payloads.push_back(frame.payload);
    }
  }
  return payloads;
}

// The client's own tags come back.
void Concentrator::AnswerDiscovery(const Frame& request) {
  if (request.code == PppoeCode::Padr) Send(PppoeCode::Pads, kSession, request.payload);
  if (request.code != PppoeCode::Padi) return;
  ByteWriter tags;
  tags.Append(Hex("0101 0003 'web' 0102 0002 'ac' 0104 0003 'yum'")).Append(request.payload);
  Send(PppoeCode::Pado, 0, tags.bytes());
}

void Concentrator::AnswerPpp(Bytes payload) {
  ByteReader reader(payload);
  const uint16_t protocol = reader.BigU16();
  const uint8_t code = reader.U8();
  const uint8_t identifier = reader.U8();
  // The PPP length counts code, identifier and itself, 4 bytes in all, so a length of 10 leaves 6
  // bytes of data.
  const Bytes data = reader.Take(reader.BigU16() - 4);
  if (protocol == kLcp && code == kRequest) AnswerLcpRequest(identifier, data);
  // With CHAP the server speaks first, once its LCP request is acknowledged. With PAP the client
  // does, so nothing is sent here.
  if (protocol == kLcp && code == kAck && login == Login::Chap) {
    SendPacket(kChap, 1, kChallengeIdentifier, kChallenge);
  }
  if (protocol == kIpcp && code == kRequest) AnswerIpcpRequest(identifier, data);

  ByteWriter proof;
  if (protocol == kPap) {
    proof.U8(account.size()).Append(ElementBytes(account));
    proof.U8(password.size()).Append(ElementBytes(password));
    Judge(kPap, identifier, SameBytes(data, proof.bytes()));
  } else if (protocol == kChap) {
    // CHAP hashes the identifier, the password and the challenge value. The first byte of
    // kChallenge is the value's size and is left out.
    const Md5Digest digest =
        Md5({AsBytes(kChallengeIdentifier), ElementBytes(password), Bytes(kChallenge).subspan(1)});
    proof.U8(digest.size()).Append(digest).Append(ElementBytes(account));
    Judge(kChap, identifier, identifier == kChallengeIdentifier && SameBytes(data, proof.bytes()));
  }
}

void Concentrator::AnswerLcpRequest(uint8_t identifier, Bytes options) {
  SendPacket(kLcp, kAck, identifier, options);
  ByteWriter wanted;
  wanted.Append(Hex("01 04 05d4  05 06 11223344"));
  if (login != Login::None) wanted.Append(Hex(login == Login::Pap ? "0304 c023" : "0305 c223 05"));
  SendPacket(kLcp, kRequest, 0x41, wanted.bytes());
}

void Concentrator::Judge(uint16_t protocol, uint8_t identifier, bool accepted) {
  // PAP accepts with 2 and refuses with 3, CHAP with 3 and 4, so a refusal is one more in both.
  const uint8_t success = protocol == kPap ? 2 : 3;
  SendPacket(protocol, accepted ? success : success + 1, identifier, Hex("00"));
  // As a real server does: right behind the verdict, and with its own address.
  if (accepted) SendPacket(kIpcp, kRequest, 0x51, Hex("03 06 0a400001"));
}

void Concentrator::AnswerIpcpRequest(uint8_t identifier, Bytes options) {
  ByteWriter right;
  right.U8(3).U8(6).Append(client_address);
  if (tells_name_servers) {
    right.U8(129).U8(6).Append(name_server).U8(131).U8(6).Append(name_server);
  }
  // The address option is taken to come first. With tells_name_servers off, `right` is 6 bytes, so
  // an 18-byte request has its last 12, the name servers, rejected. A request of fitting size must
  // match `right` byte for byte, or it is answered with the values to ask for.
  if (options.size() > right.size()) {
    return SendPacket(kIpcp, kReject, identifier, options.subspan(right.size()));
  }
  const bool agreed = SameBytes(options, right.bytes());
  SendPacket(kIpcp, agreed ? kAck : kNak, identifier, right.bytes());
  // Without a login there is no verdict for the server's own request to follow, so it goes out
  // behind the acknowledgement.
  if (agreed && login == Login::None) SendPacket(kIpcp, kRequest, 0x51, Hex("03 06 0a400001"));
}

void Concentrator::SendPacket(uint16_t protocol, uint8_t code, uint8_t identifier, Bytes data) {
  ByteWriter packet;
  packet.BigU16(protocol).U8(code).U8(identifier).BigU16(4 + data.size()).Append(data);
  SendPpp(packet.bytes());
}

}  // namespace fake
