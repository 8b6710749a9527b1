#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/hii.h"
#include "platform/guid.h"
#include "platform/status.h"
#include "platform/string_id.h"

enum class ProfileRequest : uint64_t { Load = 0, Save = 1 };

// Any other answer means that the profile was not loaded, for no stated reason.
enum class ProfileVerdict : int64_t {
  Done = 0,
  Damaged = -1,
  OtherPlatform = -2,
  OtherProcessor = -3,
};

// Save: the callee points to the profile, which stays its own and lasts until the next call. Load:
// the caller hands in the contents of a profile file.
using ProfileCallback = ProfileVerdict(EFIAPI*)(ProfileRequest request, size_t* size,
                                                void** buffer);

struct MessageBoxDescriptor {
  uint16_t reserved;
  StringId title;
  efi::HiiHandle strings;
  StringId message;
};

static_assert(offsetof(MessageBoxDescriptor, strings) == 8);
static_assert(offsetof(MessageBoxDescriptor, message) == 16);

// Describes one variable of the engine's list.
struct VariableListRecord {
  static constexpr uint32_t kNeverWritten = 0x2;
  static constexpr uint32_t kNeverRead = 0x4;
  static constexpr uint32_t kInNvram = 0x1000;
  static constexpr uint32_t kNameValue = 0x2000;

  Guid guid;
  char16_t name[40];
  uint32_t attributes;
  uint32_t key;
  uint32_t flags;
  StringId name_id;
  uint16_t reserved;
  efi::HiiHandle formset;
  uint16_t size;
  uint8_t reserved_end[6];
};

static_assert(sizeof(VariableListRecord) == 128 && offsetof(VariableListRecord, formset) == 112);

// A view of the engine's tables. Both arrays stay where they are for as long as the engine runs:
// while the variable list is unchanged a later call answers with the same ones; after a formset
// has added variables it answers with new ones, and the old ones keep their variables' entries.
// Each entry follows its value wherever the cache moves it or however it resizes it. When setup
// ends, every entry is emptied.
struct VariableCacheTables {
  // One for each variable. The bytes may be changed in place.
  struct Entry {
    void* value;
    uint64_t size;
  };

  const Entry* cache;
  // A count, that many offsets from the start of the list, and a VariableListRecord at each.
  const void* variable_list;
};

// The engine's data and dialogs, for other drivers. Installed when the graphical setup is first
// entered, so users locate it each time.
struct SetupServicesProtocol {
  static constexpr Guid kGuid{"451175CF-377B-4BBC-B0C3-F592C4920871"};
  // Signalled once the protocol can be located.
  static constexpr Guid kInstalledSignal{"56A12F31-1AE8-47E8-AB28-4AAF6BDAA834"};
  // The answer of a message box that could not be shown.
  static constexpr uint8_t kNoButton = 0xFF;

  Status(EFIAPI* GetVariableCacheTables)(VariableCacheTables* tables);
  Status(EFIAPI* WriteVariableByIndex)(uint32_t index, const void* data, size_t size);
  // A pool block that the caller frees, or null.
  void*(EFIAPI* ReadVariableByIndex)(uint32_t index, size_t* size);
  uint8_t(EFIAPI* MessageBox)(const MessageBoxDescriptor* descriptor, uint8_t type);
  // The cache's own bytes: changes made there are saved when setup saves.
  Status(EFIAPI* FindCachedVariable)(const char16_t* name, const Guid* guid, void** data,
                                     size_t* size);
  uint64_t(EFIAPI* GetEditFieldKeyFlags)();
  uint64_t(EFIAPI* Reserved)();
  // `text` has room for `max_length` characters and a terminator. Always answers null.
  void*(EFIAPI* EditBox)(efi::HiiHandle strings, StringId title, StringId prompt, char16_t* text,
                         size_t max_length);
  Status(EFIAPI* LaunchOcProfile)(ProfileCallback callback);
  void(EFIAPI* LoadStandardDefaults)();
};

static_assert(sizeof(SetupServicesProtocol) == 10 * sizeof(void*));
