#pragma once

#include "platform/efi/types.h"

namespace efi {

struct DevicePathProtocol;

enum class MemoryType : uint32_t {
  Reserved = 0,
  LoaderCode = 1,
  LoaderData = 2,
  BootServicesCode = 3,
  BootServicesData = 4,
  RuntimeServicesCode = 5,
  RuntimeServicesData = 6,
  Conventional = 7,
  Unusable = 8,
  AcpiReclaim = 9,
  AcpiNvs = 10,
  MappedIo = 11,
  MappedIoPortSpace = 12,
  PalCode = 13,
  Persistent = 14,
};

// One entry of the memory map. Entries lie `descriptor size` bytes apart, which may be more than
// this.
struct MemoryDescriptor {
  MemoryType Type;
  uint64_t PhysicalStart;
  uint64_t VirtualStart;
  uint64_t NumberOfPages;
  uint64_t Attribute;
};
static_assert(sizeof(MemoryDescriptor) == 40);
inline constexpr uint64_t kMemoryWriteBack = 0x8;

enum class AllocateType : uint32_t { AnyPages, MaxAddress, Address };
inline constexpr size_t kPageSize = 4096;

inline constexpr uint32_t kEventTimer = 0x80000000;
inline constexpr uint32_t kEventNotifyWait = 0x100;
inline constexpr uint32_t kEventNotifySignal = 0x200;
using EventNotify = void(EFIAPI*)(Event event, void* context);

inline constexpr Guid kReadyToBootGroup{"7CE88FB3-4BD7-4679-87A8-A8D8DEE50D2B"};
inline constexpr Guid kExitBootServicesGroup{"27ABF055-B1B8-4C26-8048-748F37BAA2DF"};
inline constexpr Guid kEndOfDxeGroup{"02CE967A-DD7E-4FFC-9EE7-810CF0470880"};

enum class TimerDelay : uint32_t { Cancel, Periodic, Relative };
enum class InterfaceType : uint32_t { Native };
enum class SearchType : uint32_t { AllHandles, ByRegisterNotify, ByProtocol };

inline constexpr uint32_t kOpenByHandleProtocol = 0x01;
inline constexpr uint32_t kOpenGetProtocol = 0x02;
inline constexpr uint32_t kOpenTestProtocol = 0x04;
inline constexpr uint32_t kOpenByChildController = 0x08;
inline constexpr uint32_t kOpenByDriver = 0x10;
inline constexpr uint32_t kOpenExclusive = 0x20;

struct OpenProtocolEntry {
  Handle AgentHandle;
  Handle ControllerHandle;
  uint32_t Attributes;
  uint32_t OpenCount;
};
static_assert(sizeof(OpenProtocolEntry) == 24);

struct BootServices {
  TableHeader Hdr;

  Tpl(EFIAPI* RaiseTpl)(Tpl tpl);
  void(EFIAPI* RestoreTpl)(Tpl tpl);

  Status(EFIAPI* AllocatePages)(AllocateType, MemoryType, size_t pages, uint64_t* address);
  Status(EFIAPI* FreePages)(uint64_t address, size_t pages);
  Status(EFIAPI* GetMemoryMap)(size_t* size, MemoryDescriptor* map, size_t* key,
                               size_t* descriptor_size, uint32_t* descriptor_version);
  Status(EFIAPI* AllocatePool)(MemoryType, size_t size, void** block);
  Status(EFIAPI* FreePool)(void* block);

  Status(EFIAPI* CreateEvent)(uint32_t type, Tpl, EventNotify, void* context, Event* event);
  Status(EFIAPI* SetTimer)(Event, TimerDelay, uint64_t hundreds_of_nanoseconds);
  Status(EFIAPI* WaitForEvent)(size_t count, const Event* events, size_t* index);
  Status(EFIAPI* SignalEvent)(Event);
  Status(EFIAPI* CloseEvent)(Event);
  Status(EFIAPI* CheckEvent)(Event);

  Status(EFIAPI* InstallProtocolInterface)(Handle*, const Guid*, InterfaceType, void* interface);
  Status(EFIAPI* ReinstallProtocolInterface)(Handle, const Guid*, void* old, void* replacement);
  Status(EFIAPI* UninstallProtocolInterface)(Handle, const Guid*, void* interface);
  Status(EFIAPI* HandleProtocol)(Handle, const Guid*, void** interface);
  Unused Reserved;
  Status(EFIAPI* RegisterProtocolNotify)(const Guid*, Event, void** registration);
  Status(EFIAPI* LocateHandle)(SearchType, const Guid*, void* key, size_t* size, Handle* handles);
  Status(EFIAPI* LocateDevicePath)(const Guid*, const DevicePathProtocol** path, Handle* device);
  Status(EFIAPI* InstallConfigurationTable)(const Guid*, void* table);

  Status(EFIAPI* LoadImage)(bool boot_policy, Handle parent, const DevicePathProtocol* path,
                            const void* source, size_t source_size, Handle* image);
  Status(EFIAPI* StartImage)(Handle image, size_t* exit_data_size, char16_t** exit_data);
  Unused Exit;
  Status(EFIAPI* UnloadImage)(Handle image);
  Unused ExitBootServices;

  Unused GetNextMonotonicCount;
  Status(EFIAPI* Stall)(size_t microseconds);
  Status(EFIAPI* SetWatchdogTimer)(size_t seconds, uint64_t code, size_t size, char16_t* data);

  Status(EFIAPI* ConnectController)(Handle controller, Handle* drivers,
                                    const DevicePathProtocol* rest, bool recursive);
  Status(EFIAPI* DisconnectController)(Handle controller, Handle driver, Handle child);

  Status(EFIAPI* OpenProtocol)(Handle, const Guid*, void** interface, Handle agent,
                               Handle controller, uint32_t attributes);
  Status(EFIAPI* CloseProtocol)(Handle, const Guid*, Handle agent, Handle controller);
  Status(EFIAPI* OpenProtocolInformation)(Handle, const Guid*, OpenProtocolEntry** entries,
                                          size_t* count);

  Status(EFIAPI* ProtocolsPerHandle)(Handle, Guid*** protocols, size_t* count);
  Status(EFIAPI* LocateHandleBuffer)(SearchType, const Guid*, void* key, size_t* count,
                                     Handle** handles);
  Status(EFIAPI* LocateProtocol)(const Guid*, void* registration, void** interface);
  Unused InstallMultipleProtocolInterfaces;
  Unused UninstallMultipleProtocolInterfaces;

  Status(EFIAPI* CalculateCrc32)(const void* data, size_t size, uint32_t* crc);
  Unused CopyMem;
  Unused SetMem;
  Status(EFIAPI* CreateEventEx)(uint32_t type, Tpl, EventNotify, void* context, const Guid* group,
                                Event* event);
};
static_assert(offsetof(BootServices, LoadImage) == 200);
static_assert(offsetof(BootServices, LocateProtocol) == 320);
static_assert(sizeof(BootServices) == 376);

}  // namespace efi
