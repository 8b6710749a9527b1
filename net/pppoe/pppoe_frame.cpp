#include "net/pppoe/pppoe_frame.h"

#include "net/debug_print.h"
#include "net/ppp/ppp_packet.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace net {
namespace {

constexpr size_t kLargestTagList = 1484;
constexpr size_t kTagHeaderSize = 4;
constexpr size_t kLoggedPayloadSize = 30;

// A rejection quotes the packet that it rejects, which may be our login.
bool MayHoldLogin(const PppoeHeader& header, Bytes payload) {
  if (header.ethernet.type != kEtherTypePppoeSession) return false;
  ByteReader reader(payload);
  const auto protocol = PppProtocol{reader.BigU16()};
  const auto code = reader.Read<PppCode>();
  if (protocol == PppProtocol::Lcp) {
    return code == PppCode::CodeReject || code == PppCode::ProtocolReject;
  }
  return protocol == PppProtocol::Pap || protocol == PppProtocol::Chap;
}

}  // namespace

OutgoingFrame BuildPppoeFrame(const PppoeAddress& address, PppoeCode code,
                              std::initializer_list<Bytes> payload) {
  OutgoingFrame frame(sizeof(PppoeHeader));
  for (const Bytes piece : payload) frame.insert(frame.end(), piece.begin(), piece.end());
  const uint16_t type =
      code == PppoeCode::SessionData ? kEtherTypePppoeSession : kEtherTypePppoeDiscovery;
  const uint16_t length = frame.size() - sizeof(PppoeHeader);
  WriteAt(frame, 0,
          PppoeHeader{{address.server, address.client, type},
                      kPppoeVersionType,
                      code,
                      address.session_id,
                      length});
  return frame;
}

std::optional<PppoeFrame> PppoeFrame::Parse(Bytes frame) {
  ByteReader reader(frame);
  const auto header = reader.Read<PppoeHeader>();
  if (!reader.ok()) {
    NetDebugPrint("Receive Discovery Packet Size Error\n");
    return std::nullopt;
  }
  if (header.version_type != kPppoeVersionType) {
    NetDebugPrint("Wrong Type: 0x%x\n", header.version_type);
  } else if (header.length > reader.remaining()) {
    NetDebugPrint("Wrong Length: %d\n", uint16_t{header.length});
  } else {
    return PppoeFrame{header, reader.Take(header.length)};
  }
  NetDebugPrint("Packet is Invalid\n");
  return std::nullopt;
}

void LogFrame(std::string_view log_name, Bytes frame) {
  ByteReader reader(frame);
  const auto header = reader.Read<PppoeHeader>();
  const Bytes payload = reader.Take(std::min<size_t>(header.length, reader.remaining()));
  const Text start =
      FormatWideString(u"%a: Protocol Type=%x, VersionType=%x, code=%02x, Session ID=%04x",
                       log_name, uint16_t{header.ethernet.type}, header.version_type, header.code,
                       uint16_t{header.session_id});
  // Even the length would tell how long the password is.
  if (MayHoldLogin(header, payload)) {
    NetDebugPrint("%s\n", start);
    return;
  }
  NetDebugPrint("%s, Length=%04x\n", start, uint16_t{header.length});
  const Bytes shown = payload.first(std::min(payload.size(), kLoggedPayloadSize));
  NetDebugPrint("PPPoE frame data, first 30 bytes = %s\n", FormatEachByte(u"%02x ", shown));
}

ByteVector EncodeTags(std::span<const Tag> tags) {
  ByteWriter writer;
  for (const Tag& tag : tags) {
    if (writer.size() + kTagHeaderSize + tag.value.size() > kLargestTagList) continue;
    writer.BigU16(static_cast<uint16_t>(tag.type)).BigU16(tag.value.size()).Append(tag.value);
  }
  return writer.Take();
}

std::optional<std::vector<Tag>> ParseTags(Bytes payload) {
  std::vector<Tag> tags;
  for (ByteReader reader(payload); !reader.AtEnd();) {
    const Tag tag{TagType{reader.BigU16()}, reader.Take(reader.BigU16())};
    if (!reader.ok()) return std::nullopt;
    if (tag.type == TagType::EndOfList) {
      if (!tag.value.empty()) return std::nullopt;
      break;
    }
    tags.push_back(tag);
  }
  return tags;
}

}  // namespace net
