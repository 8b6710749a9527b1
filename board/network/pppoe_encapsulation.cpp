#include "board/network/pppoe_encapsulation.h"

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/efi/network.h"

namespace board {
namespace {

struct SessionHeader {
  PppoeHeader pppoe;
  BigEndian16 protocol;
};

struct ArpFrame {
  EthernetHeader ethernet;
  uint8_t address_kinds[6];
  BigEndian16 operation;
  EthernetAddress sender;
  efi::Ipv4Address sender_ip;
  EthernetAddress target;
  efi::Ipv4Address target_ip;
};
constexpr uint16_t kArpRequest = 1;
constexpr uint16_t kArpReply = 2;

struct Ipv4Header {
  size_t size() const { return (version_and_words & 0x0F) * sizeof(uint32_t); }
  bool StartsTcpSegment() const { return protocol == 6 && (fragment & 0x1FFF) == 0; }

  uint8_t version_and_words;
  uint8_t service;
  BigEndian16 length, identification, fragment;
  uint8_t time_to_live;
  uint8_t protocol;
  BigEndian16 checksum;
  efi::Ipv4Address source, destination;
};

struct TcpHeader {
  size_t size() const { return (words >> 4) * sizeof(uint32_t); }
  bool IsSyn() const { return flags & 0x02; }

  uint8_t ports_and_sequence_numbers[12];
  uint8_t words;
  uint8_t flags;
  BigEndian16 window, checksum, urgent;
};

constexpr uint16_t kLargestSegment = kPppoeMru - sizeof(Ipv4Header) - sizeof(TcpHeader);

// Where the value of the Maximum Segment Size option stands in a TCP header.
std::optional<size_t> FindSegmentSize(Bytes header) {
  enum Option : uint8_t { kEnd, kPadding, kSegmentSize };
  constexpr uint8_t kKindAndLength = 2;
  ByteReader reader(header);
  reader.Skip(sizeof(TcpHeader));
  for (uint8_t kind = reader.U8(); kind != kEnd; kind = reader.U8()) {
    if (kind == kPadding) continue;
    const uint8_t length = reader.U8();
    if (kind == kSegmentSize) return reader.position();
    if (length < kKindAndLength) break;
    reader.Skip(length - kKindAndLength);
  }
  return std::nullopt;
}

// The Internet checksum after one of its 16-bit words has changed (RFC 1624).
uint16_t AdjustChecksum(uint16_t checksum, uint16_t before, uint16_t after) {
  uint32_t sum = static_cast<uint16_t>(~checksum) + static_cast<uint16_t>(~before) + after;
  while (sum > UINT16_MAX) sum = (sum & UINT16_MAX) + (sum >> 16);
  return ~sum;
}

// The stack has read the controller's MTU once and for all, so this is how it learns the session's.
void LimitSegmentSize(MutableBytes packet) {
  const auto ip = ReadAt<Ipv4Header>(packet);
  if (!ip || !ip->StartsTcpSegment()) return;
  const auto tcp = ReadAt<TcpHeader>(packet, ip->size());
  if (!tcp || !tcp->IsSyn()) return;
  const MutableBytes header = Slice(packet, ip->size(), tcp->size()).value_or(MutableBytes());
  const std::optional<size_t> place = FindSegmentSize(header);
  if (!place) return;
  const uint16_t announced = ReadAt<BigEndian16>(header, *place).value_or(0);
  if (announced <= kLargestSegment) return;

  const auto as_summed = [&](uint16_t word) { return *place % 2 ? __builtin_bswap16(word) : word; };
  const BigEndian16 checksum =
      AdjustChecksum(tcp->checksum, as_summed(announced), as_summed(kLargestSegment));
  WriteAt(header, *place, BigEndian16(kLargestSegment));
  WriteAt(header, offsetof(TcpHeader, checksum), checksum);
}

}  // namespace

std::optional<ByteVector> WrapIpv4(const PppoeSessionProtocol& session, Bytes frame) {
  ByteReader reader(frame);
  reader.Skip(sizeof(EthernetHeader));
  const Bytes packet = reader.TakeRest();
  if (packet.size() > kPppoeMru) return std::nullopt;
  const uint16_t length = sizeof(SessionHeader::protocol) + packet.size();
  const SessionHeader header{{{session.ServerAddress, session.ClientAddress, session.EtherType},
                              session.VersionType,
                              session.Code,
                              session.SessionId,
                              length},
                             session.PppProtocol};
  ByteVector wrapped = ByteWriter().Write(header).Append(packet).Take();
  LimitSegmentSize(MutableBytes(wrapped).subspan(sizeof header));
  return wrapped;
}

size_t UnwrapIpv4(const PppoeSessionProtocol& session, MutableBytes frame) {
  ByteReader reader(frame);
  const auto [header, protocol] = reader.Read<SessionHeader>();
  const Bytes packet = reader.Take(header.length - sizeof protocol);
  if (!reader.ok() || header.ethernet.type != session.EtherType ||
      header.ethernet.source != session.ServerAddress || header.code != session.Code ||
      header.session_id != session.SessionId || protocol != session.PppProtocol) {
    return frame.size();
  }
  WriteAt(frame, offsetof(EthernetHeader, type), BigEndian16(kEtherTypeIpv4));
  const MutableBytes unwrapped = frame.subspan(sizeof(EthernetHeader), packet.size());
  CopyBytes(unwrapped, packet);
  LimitSegmentSize(unwrapped);
  return sizeof(EthernetHeader) + unwrapped.size();
}

std::optional<ByteVector> AnswerArp(const PppoeSessionProtocol& session, Bytes frame) {
  std::optional<ArpFrame> arp = ReadAt<ArpFrame>(frame);
  // Answering a station that asks for its own address would report a conflict.
  if (!arp || arp->operation != kArpRequest || arp->target_ip == arp->sender_ip) {
    return std::nullopt;
  }
  arp->ethernet = {session.ClientAddress, session.ServerAddress, kEtherTypeArp};
  arp->operation = kArpReply;
  arp->target = std::exchange(arp->sender, session.ServerAddress);
  std::swap(arp->sender_ip, arp->target_ip);
  return ToVector(AsBytes(*arp));
}

}  // namespace board
