#pragma once

#include <array>

#include "platform/efi/types.h"

// What the protocols of the network stack have in common.
namespace efi {

using Ipv4Address = std::array<uint8_t, 4>;
using MacAddress = std::array<uint8_t, 32>;

// Each service has its own GUID for this: see the protocols' kServiceGuid.
struct ServiceBindingProtocol {
  Status(EFIAPI* CreateChild)(ServiceBindingProtocol*, Handle* child);
  Status(EFIAPI* DestroyChild)(ServiceBindingProtocol*, Handle child);
};

struct CompletionToken {
  efi::Event Event;
  ::Status Status;
};

// A completion token with what is sent or received.
template <typename Data>
struct IoToken {
  CompletionToken Completion;
  Data* Packet;
};

struct FragmentData {
  uint32_t FragmentLength;
  void* FragmentBuffer;
};

struct Ip4RouteTable {
  Ipv4Address SubnetAddress;
  Ipv4Address SubnetMask;
  Ipv4Address GatewayAddress;
};
static_assert(sizeof(Ip4RouteTable) == 12);

struct Ip4IpConfigData {
  Ipv4Address StationAddress;
  Ipv4Address SubnetMask;
  uint32_t RouteTableSize;
  const Ip4RouteTable* RouteTable;
};
static_assert(sizeof(Ip4IpConfigData) == 24);

struct Ip4Protocol {
  static constexpr Guid kGuid{"41D94CD2-35B6-455A-8258-D4E51334AADD"};
  static constexpr Guid kServiceGuid{"C51711E7-B4BF-404A-BFB8-0A048EF1FFE4"};

  Unused Members[8];
};

// The first was withdrawn from the standard in favour of the second.
inline constexpr Guid kIp4ConfigProtocolGuid{"3B95AA31-3793-434B-8667-C8070892E05E"};
inline constexpr Guid kIp4Config2ProtocolGuid{"5B446ED1-E30B-4FAA-871A-3654ECA36080"};

}  // namespace efi
