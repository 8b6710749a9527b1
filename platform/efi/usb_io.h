#pragma once

#include "platform/efi/types.h"

namespace efi {

#pragma pack(push, 1)

struct UsbDeviceDescriptor {
  uint8_t Length;
  uint8_t DescriptorType;
  uint16_t BcdUsb;
  uint8_t DeviceClass;
  uint8_t DeviceSubClass;
  uint8_t DeviceProtocol;
  uint8_t MaxPacketSize0;
  uint16_t IdVendor;
  uint16_t IdProduct;
  uint16_t BcdDevice;
  uint8_t StrManufacturer;
  uint8_t StrProduct;
  uint8_t StrSerialNumber;
  uint8_t NumConfigurations;
};
static_assert(sizeof(UsbDeviceDescriptor) == 18);

struct UsbInterfaceDescriptor {
  uint8_t Length;
  uint8_t DescriptorType;
  uint8_t InterfaceNumber;
  uint8_t AlternateSetting;
  uint8_t NumEndpoints;
  uint8_t InterfaceClass;
  uint8_t InterfaceSubClass;
  uint8_t InterfaceProtocol;
  uint8_t Interface;
};
static_assert(sizeof(UsbInterfaceDescriptor) == 9);

struct UsbEndpointDescriptor {
  uint8_t Length;
  uint8_t DescriptorType;
  uint8_t EndpointAddress;
  uint8_t Attributes;
  uint16_t MaxPacketSize;
  uint8_t Interval;
};
static_assert(sizeof(UsbEndpointDescriptor) == 7);

// A request on the default control pipe.
struct UsbDeviceRequest {
  uint8_t RequestType;
  uint8_t Request;
  uint16_t Value;
  uint16_t Index;
  uint16_t Length;
};
static_assert(sizeof(UsbDeviceRequest) == 8);

#pragma pack(pop)

enum class UsbDirection : uint32_t { In, Out, None };

struct UsbIoProtocol {
  static constexpr Guid kGuid{"2B2F68D6-0CD2-44CF-8E8B-BBA20B1B5B75"};
  using InterruptCallback = Status(EFIAPI*)(void* data, size_t size, void* context,
                                            uint32_t result);

  // `result` receives the bus's own error bits.
  Status(EFIAPI* UsbControlTransfer)(UsbIoProtocol*, UsbDeviceRequest* request, UsbDirection,
                                     uint32_t timeout_ms, void* data, size_t size,
                                     uint32_t* result);
  Unused UsbBulkTransfer;
  Status(EFIAPI* UsbAsyncInterruptTransfer)(UsbIoProtocol*, uint8_t endpoint, bool start,
                                            size_t interval_ms, size_t size, InterruptCallback,
                                            void* context);
  Unused OtherTransfers[3];
  Status(EFIAPI* UsbGetDeviceDescriptor)(UsbIoProtocol*, UsbDeviceDescriptor*);
  Unused UsbGetConfigDescriptor;
  Status(EFIAPI* UsbGetInterfaceDescriptor)(UsbIoProtocol*, UsbInterfaceDescriptor*);
  Status(EFIAPI* UsbGetEndpointDescriptor)(UsbIoProtocol*, uint8_t index, UsbEndpointDescriptor*);
  // `text` is a pool block for the caller; `languages` stays the provider's.
  Status(EFIAPI* UsbGetStringDescriptor)(UsbIoProtocol*, uint16_t language, uint8_t index,
                                         char16_t** text);
  Status(EFIAPI* UsbGetSupportedLanguages)(UsbIoProtocol*, uint16_t** languages, uint16_t* size);
};
static_assert(offsetof(UsbIoProtocol, UsbGetEndpointDescriptor) == 72);

}  // namespace efi
