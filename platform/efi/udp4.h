#pragma once

#include "platform/efi/network.h"

namespace efi {

struct Udp4ConfigData {
  bool AcceptBroadcast;
  bool AcceptPromiscuous;
  bool AcceptAnyPort;
  bool AllowDuplicatePort;
  uint8_t TypeOfService;
  uint8_t TimeToLive;
  bool DoNotFragment;
  uint32_t ReceiveTimeout;
  uint32_t TransmitTimeout;
  bool UseDefaultAddress;
  Ipv4Address StationAddress;
  Ipv4Address SubnetMask;
  uint16_t StationPort;
  Ipv4Address RemoteAddress;
  uint16_t RemotePort;
};
static_assert(sizeof(Udp4ConfigData) == 36);

struct Udp4SessionData {
  Ipv4Address SourceAddress;
  uint16_t SourcePort;
  Ipv4Address DestinationAddress;
  uint16_t DestinationPort;
};
static_assert(sizeof(Udp4SessionData) == 12);

struct Udp4TransmitData {
  Udp4SessionData* UdpSessionData;
  Ipv4Address* GatewayAddress;
  uint32_t DataLength;
  uint32_t FragmentCount;
  FragmentData FragmentTable[1];
};
static_assert(sizeof(Udp4TransmitData) == 40);

struct Udp4ReceiveData {
  Time TimeStamp;
  Event RecycleSignal;
  Udp4SessionData UdpSession;
  uint32_t DataLength;
  uint32_t FragmentCount;
  FragmentData FragmentTable[1];
};
static_assert(sizeof(Udp4ReceiveData) == 64);

struct Udp4Protocol {
  static constexpr Guid kGuid{"3AD9DF29-4501-478D-B1F8-7F7FE70E50F3"};
  static constexpr Guid kServiceGuid{"83F01464-99BD-45E5-B383-AF6305D8E9E6"};

  Status(EFIAPI* GetModeData)(Udp4Protocol*, Udp4ConfigData*, void* ip, void* managed,
                              void* simple);
  Status(EFIAPI* Configure)(Udp4Protocol*, const Udp4ConfigData*);
  Unused Groups;
  Status(EFIAPI* Routes)(Udp4Protocol*, bool remove, const Ipv4Address* subnet,
                         const Ipv4Address* mask, const Ipv4Address* gateway);
  Status(EFIAPI* Transmit)(Udp4Protocol*, IoToken<Udp4TransmitData>*);
  Status(EFIAPI* Receive)(Udp4Protocol*, IoToken<Udp4ReceiveData>*);
  Status(EFIAPI* Cancel)(Udp4Protocol*, CompletionToken* token_or_all);
  Status(EFIAPI* Poll)(Udp4Protocol*);
};

}  // namespace efi
