#pragma once

#include "platform/efi/network.h"

namespace efi {

enum class Dhcp4State : uint32_t { Stopped, Init, Selecting, Requesting, Bound };

struct Dhcp4ConfigData {
  uint32_t DiscoverTryCount;
  uint32_t* DiscoverTimeout;
  uint32_t RequestTryCount;
  uint32_t* RequestTimeout;
  Ipv4Address ClientAddress;
  Unused Dhcp4Callback;
  Unused CallbackContext;
  uint32_t OptionCount;
  const uint8_t* const* OptionList;  // Each is a code, a length and the data.
};
static_assert(sizeof(Dhcp4ConfigData) == 72);

struct Dhcp4ModeData {
  Dhcp4State State;
  Dhcp4ConfigData ConfigData;
  Ipv4Address ClientAddress;
  MacAddress ClientMacAddress;
  Ipv4Address ServerAddress;
  Ipv4Address RouterAddress;
  Ipv4Address SubnetMask;
  uint32_t LeaseTime;
  Unused ReplyPacket;
};
static_assert(sizeof(Dhcp4ModeData) == 144);

struct Dhcp4Protocol {
  static constexpr Guid kGuid{"8A219718-4EF5-4761-91C8-C0F04BDA9E56"};
  static constexpr Guid kServiceGuid{"9D9A39D8-BD42-4A73-A4D5-8EE94BE11380"};

  Status(EFIAPI* GetModeData)(Dhcp4Protocol*, Dhcp4ModeData*);
  Status(EFIAPI* Configure)(Dhcp4Protocol*, const Dhcp4ConfigData*);
  Status(EFIAPI* Start)(Dhcp4Protocol*, Event completion);
  Unused RenewRebind;
  Unused Release;
  Status(EFIAPI* Stop)(Dhcp4Protocol*);
  Unused Build;
  Unused TransmitReceive;
  Unused Parse;
};

}  // namespace efi
