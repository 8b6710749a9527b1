#pragma once

#include <cstdint>

#include "engine/core/variables/variable_index.h"
#include "platform/efi/hii.h"
#include "platform/guid.h"
#include "platform/string_id.h"
#include "platform/text.h"

namespace engine {

// Outside every variable list, so the cache refuses it.
inline constexpr VariableIndex kNoVariable{UINT32_MAX};

// Names a variable of the cache and says where it is stored.
struct VariableRecord {
  static constexpr size_t kMaxNameLength = 39;
  // The cache-only variable that holds a formset's questions without storage.
  static constexpr TextView kScratchName = u"Unstored";
  static constexpr uint32_t kDefaultAttributes = 7;  // Non-volatile, boot services, runtime.

  Guid guid{};
  Text name;
  uint32_t attributes = kDefaultAttributes;
  uint32_t key = 0;   // The store id in its formset.
  uint16_t size = 0;  // As declared.
  StringId name_id{};
  efi::HiiHandle handle = nullptr;  // Of the formset that declares it; null for the engine's own.

  bool never_written = false;
  bool never_read = false;  // The cache alone holds it.
  bool efi_store = false;   // Kept in NVRAM whatever its index.
  bool name_value = false;  // One name of a name/value store.

  bool IsCacheOnly() const { return never_written && never_read; }
  bool IsScratch() const { return IsCacheOnly() && name == kScratchName; }
};

}  // namespace engine
