#pragma once

#include "platform/efi/network.h"

namespace efi {

struct SimpleNetworkMode {
  uint32_t State;
  uint32_t HwAddressSize;
  uint32_t MediaHeaderSize;
  uint32_t MaxPacketSize;
  uint32_t NvRamSize;
  uint32_t NvRamAccessSize;
  uint32_t ReceiveFilterMask;
  uint32_t ReceiveFilterSetting;
  uint32_t MaxMCastFilterCount;
  uint32_t MCastFilterCount;
  MacAddress MCastFilter[16];
  MacAddress CurrentAddress;
  MacAddress BroadcastAddress;
  MacAddress PermanentAddress;
  uint8_t IfType;
  bool MacAddressChangeable;
  bool MultipleTxSupported;
  bool MediaPresentSupported;
  bool MediaPresent;
};
static_assert(sizeof(SimpleNetworkMode) == 656);

struct SimpleNetworkProtocol {
  static constexpr Guid kGuid{"A19832B9-AC25-11D3-9A2D-0090273FC14D"};

  uint64_t Revision;
  Unused StartToNvData[10];

  // A transmitted buffer stays the driver's until this hands it back.
  Status(EFIAPI* GetStatus)(SimpleNetworkProtocol*, uint32_t* interrupts, void** sent_buffer);

  // With a `header_size`, the driver fills in the header from the last three arguments.
  Status(EFIAPI* Transmit)(SimpleNetworkProtocol*, size_t header_size, size_t size, void* buffer,
                           MacAddress* source, MacAddress* destination, uint16_t* type);
  Status(EFIAPI* Receive)(SimpleNetworkProtocol*, size_t* header_size, size_t* size, void* buffer,
                          MacAddress* source, MacAddress* destination, uint16_t* type);
  Event WaitForPacket;
  SimpleNetworkMode* Mode;
};
static_assert(offsetof(SimpleNetworkProtocol, GetStatus) == 88);

}  // namespace efi
