#pragma once

#include "platform/efi/simple_network.h"

namespace efi {

struct ManagedNetworkConfigData {
  uint32_t ReceivedQueueTimeoutValue;
  uint32_t TransmitQueueTimeoutValue;
  uint16_t ProtocolTypeFilter;
  bool EnableUnicastReceive;
  bool EnableMulticastReceive;
  bool EnableBroadcastReceive;
  bool EnablePromiscuousReceive;
  bool FlushQueuesOnReset;
  bool EnableReceiveTimestamps;
  bool DisableBackgroundPolling;
};
static_assert(sizeof(ManagedNetworkConfigData) == 20);

struct ManagedNetworkReceiveData {
  Time Timestamp;
  Event RecycleEvent;
  uint32_t PacketLength;
  uint32_t HeaderLength;
  uint32_t AddressLength;
  uint32_t DataLength;
  bool BroadcastFlag;
  bool MulticastFlag;
  bool PromiscuousFlag;
  uint16_t ProtocolType;
  void* DestinationAddress;
  void* SourceAddress;
  void* MediaHeader;
  void* PacketData;
};
static_assert(sizeof(ManagedNetworkReceiveData) == 80);

struct ManagedNetworkTransmitData {
  MacAddress* DestinationAddress;
  MacAddress* SourceAddress;
  uint16_t ProtocolType;
  uint32_t DataLength;
  uint16_t HeaderLength;
  uint16_t FragmentCount;
  FragmentData FragmentTable[1];
};
static_assert(sizeof(ManagedNetworkTransmitData) == 48);

struct ManagedNetworkProtocol {
  static constexpr Guid kGuid{"7AB33A91-ACE5-4326-B572-E7EE33D39F16"};
  static constexpr Guid kServiceGuid{"F36FF770-A7E1-42CF-9ED2-56F0F271F44C"};

  Status(EFIAPI* GetModeData)(ManagedNetworkProtocol*, ManagedNetworkConfigData*,
                              SimpleNetworkMode*);
  Status(EFIAPI* Configure)(ManagedNetworkProtocol*, const ManagedNetworkConfigData*);
  Unused McastIpToMac;
  Unused Groups;
  Status(EFIAPI* Transmit)(ManagedNetworkProtocol*, IoToken<ManagedNetworkTransmitData>*);
  Status(EFIAPI* Receive)(ManagedNetworkProtocol*, IoToken<ManagedNetworkReceiveData>*);
  Unused Cancel;
  Unused Poll;
};

}  // namespace efi
