#pragma once

#include "platform/efi/network.h"

namespace efi {

// The peer has closed the connection, and all that it sent has been read.
inline constexpr Status kConnectionFin{kStatusErrorBit | 104};

struct Tcp4AccessPoint {
  bool UseDefaultAddress;
  Ipv4Address StationAddress;
  Ipv4Address SubnetMask;
  uint16_t StationPort;
  Ipv4Address RemoteAddress;
  uint16_t RemotePort;
  bool ActiveFlag;
};
static_assert(sizeof(Tcp4AccessPoint) == 20);

struct Tcp4Option {
  uint32_t ReceiveBufferSize;
  uint32_t SendBufferSize;
  uint32_t MaxSynBackLog;
  uint32_t ConnectionTimeout;
  uint32_t DataRetries;
  uint32_t FinTimeout;
  uint32_t TimeWaitTimeout;
  uint32_t KeepAliveProbes;
  uint32_t KeepAliveTime;
  uint32_t KeepAliveInterval;
  bool EnableNagle;
  bool EnableTimeStamp;
  bool EnableWindowScaling;
  bool EnableSelectiveAck;
  bool EnablePathMtuDiscovery;
};
static_assert(sizeof(Tcp4Option) == 48);

struct Tcp4ConfigData {
  uint8_t TypeOfService;
  uint8_t TimeToLive;
  Tcp4AccessPoint AccessPoint;
  const Tcp4Option* ControlOption;
};
static_assert(sizeof(Tcp4ConfigData) == 32);

struct Tcp4TransmitData {
  bool Push;
  bool Urgent;
  uint32_t DataLength;
  uint32_t FragmentCount;
  FragmentData FragmentTable[1];
};
static_assert(sizeof(Tcp4TransmitData) == 32);

struct Tcp4ReceiveData {
  bool UrgentFlag;
  uint32_t DataLength;
  uint32_t FragmentCount;
  FragmentData FragmentTable[1];
};
static_assert(sizeof(Tcp4ReceiveData) == 32);

struct Tcp4CloseToken {
  CompletionToken Completion;
  bool AbortOnClose;
};

struct Tcp4Protocol {
  static constexpr Guid kGuid{"65530BC7-A359-410F-B010-5AADC7EC2B62"};
  static constexpr Guid kServiceGuid{"00720665-67EB-4A99-BAF7-D3C33A1C7CC9"};

  Unused GetModeData;
  Status(EFIAPI* Configure)(Tcp4Protocol*, const Tcp4ConfigData*);
  Status(EFIAPI* Routes)(Tcp4Protocol*, bool remove, const Ipv4Address* subnet,
                         const Ipv4Address* mask, const Ipv4Address* gateway);
  Status(EFIAPI* Connect)(Tcp4Protocol*, CompletionToken*);
  Unused Accept;
  Status(EFIAPI* Transmit)(Tcp4Protocol*, IoToken<Tcp4TransmitData>*);
  Status(EFIAPI* Receive)(Tcp4Protocol*, IoToken<Tcp4ReceiveData>*);
  Status(EFIAPI* Close)(Tcp4Protocol*, Tcp4CloseToken*);
  Unused Cancel;
  Status(EFIAPI* Poll)(Tcp4Protocol*);
};

}  // namespace efi
