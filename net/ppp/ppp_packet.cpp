#include "net/ppp/ppp_packet.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/secret.h"

namespace net {
namespace {

struct FrameStart {
  BigEndian16 protocol;
  PppCode code;
  uint8_t identifier;
  BigEndian16 length;
};

// Whatever a peer says, it can take this much.
constexpr uint16_t kSmallestMru = 128;

}  // namespace

std::optional<PppPacket> PppPacket::Parse(Bytes bytes) {
  ByteReader reader(bytes);
  const auto code = reader.Read<PppCode>();
  const uint8_t identifier = reader.U8();
  const uint16_t length = reader.BigU16();
  if (length < kHeaderSize || length > std::min<size_t>(bytes.size(), kPppoeMru)) {
    return std::nullopt;
  }
  return PppPacket{code, identifier, bytes.first(length)};
}

std::optional<PppOptions> ParseOptions(Bytes data) {
  PppOptions options;
  for (ByteReader reader(data); !reader.AtEnd();) {
    const uint8_t type = reader.U8();
    const uint8_t length = reader.U8();
    if (length < PppOption::kHeaderSize) return std::nullopt;
    options.push_back({type, reader.Take(length - PppOption::kHeaderSize)});
    if (!reader.ok()) return std::nullopt;
  }
  return options;
}

void AppendOption(ByteVector& options, const PppOption& option) {
  options.push_back(option.type);
  options.push_back(PppOption::kHeaderSize + option.value.size());
  options.insert(options.end(), option.value.begin(), option.value.end());
}

void PppOutput::Send(PppProtocol protocol, PppCode code, uint8_t identifier,
                     std::initializer_list<Bytes> data) const {
  SecretBytes bytes(sizeof(FrameStart));
  for (const Bytes piece : data) bytes.insert(bytes.end(), piece.begin(), piece.end());
  const uint16_t length = bytes.size() - sizeof protocol;
  WriteAt(bytes, 0, FrameStart{static_cast<uint16_t>(protocol), code, identifier, length});
  send_(bytes);
}

void PppOutput::Reject(PppProtocol protocol, PppCode code, uint8_t identifier,
                       Bytes rejected) const {
  const size_t room = std::clamp(peer_mru_, kSmallestMru, kPppoeMru) - PppPacket::kHeaderSize;
  Send(protocol, code, identifier, {rejected.first(std::min(rejected.size(), room))});
}

}  // namespace net
