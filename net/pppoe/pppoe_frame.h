#pragma once

#include <initializer_list>

#include "platform/ethernet.h"
#include "platform/secret.h"

namespace net {

// The two ends of a PPPoE session.
struct PppoeAddress {
  EthernetAddress server = kBroadcastAddress;
  EthernetAddress client{};
  uint16_t session_id = 0;
};

// A whole Ethernet frame. It wipes itself, as it may hold a password.
using OutgoingFrame = SecretBytes;

OutgoingFrame BuildPppoeFrame(const PppoeAddress& address, PppoeCode code,
                              std::initializer_list<Bytes> payload);

// A received frame (RFC 2516). Views into the bytes that it was parsed from.
struct PppoeFrame {
  // Fails, and logs why, unless the header is a PPPoE one and its payload is all there.
  static std::optional<PppoeFrame> Parse(Bytes frame);

  PppoeHeader header;
  Bytes payload;  // Without the Ethernet padding.
};

// Logs the header and the start of the payload, unless that may tell of the password.
void LogFrame(std::string_view log_name, Bytes frame);

enum class TagType : uint16_t {
  EndOfList = 0x0000,
  ServiceName = 0x0101,
  AcName = 0x0102,
  HostUniq = 0x0103,
  AcCookie = 0x0104,
  ServiceNameError = 0x0201,
  AcSystemError = 0x0202,
  GenericError = 0x0203,
};

struct Tag {
  TagType type;
  Bytes value;
};

// Leaves out a tag that no longer fits into a frame.
ByteVector EncodeTags(std::span<const Tag> tags);

// Fails unless every tag lies inside the payload.
std::optional<std::vector<Tag>> ParseTags(Bytes payload);

}  // namespace net
