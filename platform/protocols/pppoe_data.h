#pragma once

#include <cstddef>

#include "platform/ethernet.h"
#include "platform/guid.h"

// The PPPoE session that the network client has dialled, for the driver that carries IP in it.
// That driver finds it by its GUID and reads its bytes, so both are binding; the name is ours.
struct PppoeSessionProtocol {
  static constexpr Guid kGuid{"A9ED37BF-4A20-469B-86C2-B90FB6F3F7F4"};

  uint8_t Valid;
  EthernetAddress ClientAddress;
  EthernetAddress ServerAddress;
  uint8_t Reserved;
  uint16_t EtherType;
  uint8_t VersionType;
  PppoeCode Code;
  BigEndian16 SessionId;
  uint16_t PppProtocol;
};
static_assert(offsetof(PppoeSessionProtocol, EtherType) == 14 &&
              sizeof(PppoeSessionProtocol) == 22);
