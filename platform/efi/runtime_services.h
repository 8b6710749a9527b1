#pragma once

#include "platform/efi/types.h"

namespace efi {

inline constexpr Guid kGlobalVariableGuid{"8BE4DF61-93CA-11D2-AA0D-00E098032B8C"};

inline constexpr uint32_t kVariableNonVolatile = 0x01;
inline constexpr uint32_t kVariableBootServiceAccess = 0x02;
inline constexpr uint32_t kVariableRuntimeAccess = 0x04;
inline constexpr uint32_t kVariableTimeBasedAuthenticatedWrite = 0x20;
inline constexpr uint32_t kVariableAppendWrite = 0x40;

enum class ResetType : uint32_t { Cold, Warm, Shutdown };

struct RuntimeServices {
  TableHeader Hdr;

  Status(EFIAPI* GetTime)(Time* time, void* capabilities);
  Status(EFIAPI* SetTime)(const Time* time);
  Status(EFIAPI* GetWakeupTime)(bool* enabled, bool* pending, Time* time);
  Status(EFIAPI* SetWakeupTime)(bool enable, const Time* time);

  Unused SetVirtualAddressMap;
  Unused ConvertPointer;

  Status(EFIAPI* GetVariable)(const char16_t* name, const Guid*, uint32_t* attributes, size_t* size,
                              void* data);
  Status(EFIAPI* GetNextVariableName)(size_t* name_size, char16_t* name, Guid*);
  Status(EFIAPI* SetVariable)(const char16_t* name, const Guid*, uint32_t attributes, size_t size,
                              const void* data);

  Unused GetNextHighMonotonicCount;
  void(EFIAPI* ResetSystem)(ResetType, Status reason, size_t data_size, const void* data);
};
static_assert(offsetof(RuntimeServices, GetVariable) == 72);
static_assert(offsetof(RuntimeServices, ResetSystem) == 104);

}  // namespace efi
