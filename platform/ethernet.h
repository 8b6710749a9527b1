#pragma once

#include <array>
#include <cstdint>

// Ethernet and PPPoE as they are on the wire.

// A 16-bit field that is stored high byte first, at any alignment.
class BigEndian16 {
 public:
  BigEndian16() = default;
  constexpr BigEndian16(uint16_t value) : high_(value >> 8), low_(value & 0xFF) {}
  constexpr operator uint16_t() const { return high_ << 8 | low_; }

 private:
  uint8_t high_;
  uint8_t low_;
};

using EthernetAddress = std::array<uint8_t, 6>;
inline constexpr EthernetAddress kBroadcastAddress{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

inline constexpr uint16_t kEtherTypeIpv4 = 0x0800;
inline constexpr uint16_t kEtherTypeArp = 0x0806;
inline constexpr uint16_t kEtherTypePppoeDiscovery = 0x8863;
inline constexpr uint16_t kEtherTypePppoeSession = 0x8864;

struct EthernetHeader {
  EthernetAddress destination;
  EthernetAddress source;
  BigEndian16 type;
};
static_assert(sizeof(EthernetHeader) == 14);

enum class PppoeCode : uint8_t {
  SessionData = 0x00,
  Pado = 0x07,
  Padi = 0x09,
  Padr = 0x19,
  Pads = 0x65,
  Padt = 0xA7,
};

inline constexpr uint8_t kPppoeVersionType = 0x11;
inline constexpr uint16_t kPppProtocolIpv4 = 0x0021;

// What an Ethernet frame leaves for a PPP packet.
inline constexpr uint16_t kPppoeMru = 1492;

struct PppoeHeader {
  EthernetHeader ethernet;
  uint8_t version_type;
  PppoeCode code;
  BigEndian16 session_id;
  BigEndian16 length;  // Of what follows.
};
static_assert(sizeof(PppoeHeader) == 20);
