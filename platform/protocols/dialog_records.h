#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/text_input.h"
#include "platform/efi/types.h"
#include "platform/status.h"

// Records that other drivers hand to the dialogs of the boot-screen services protocol.

// A key that closes a box or chooses an item. All zero means no key.
struct KeyEntry {
  efi::ScanCode scan_code = efi::ScanCode::None;
  char16_t character = 0;
  uint32_t shift_state = 0;

  bool operator==(const KeyEntry&) const = default;
};
static_assert(sizeof(KeyEntry) == 8);

enum class MessageBoxButtons : uint8_t {
  None = 0,
  Ok = 1,
  OkCancel = 2,
  YesNo = 3,
  Custom = 4,
  Progress = 5,
};

enum class TextAlignment : uint8_t { Centre = 0, Left = 1, Right = 2 };

// The type byte of a message box: buttons in bits 0-3, alignment of the message in bits 4-7.
struct MessageBoxType {
  constexpr MessageBoxType(MessageBoxButtons buttons = MessageBoxButtons::None,
                           TextAlignment alignment = TextAlignment::Centre)
      : buttons(buttons), alignment(alignment) {}

  // Unknown buttons are a single Ok; an unknown alignment is centred.
  static constexpr MessageBoxType FromByte(uint8_t type) {
    const auto buttons = static_cast<MessageBoxButtons>(type & 0x0F);
    const auto alignment = static_cast<TextAlignment>(type >> 4);
    return {buttons <= MessageBoxButtons::Progress ? buttons : MessageBoxButtons::Ok,
            alignment <= TextAlignment::Right ? alignment : TextAlignment::Centre};
  }

  MessageBoxButtons buttons;
  TextAlignment alignment;
};

enum class ProgressBoxAction : uint8_t { Create = 1, Update = 2, Close = 3 };

enum class SelectionItemState : uint8_t {
  Normal = 0,
  Disabled = 1,       // Shown in grey; cannot be chosen.
  KeyOnly = 2,        // Not shown; chosen by its key.
  NotSelectable = 3,  // Not shown; its key, instead of Esc, cancels the popup.
};

struct SelectionListItem {
  static constexpr uint16_t kSeparatorId = 0;
  static constexpr uint16_t kKeyOnlyId = 1;

  // Runs when the item is chosen, and the popup stays open. It may change the caller's items.
  using Callback = Status(EFIAPI*)(void* context, void* list, uint16_t* index, void* unused);

  uint16_t string_id = 0;
  uint16_t reserved = 0;
  KeyEntry key;
  Callback callback = nullptr;
  void* context = nullptr;
  SelectionItemState state = SelectionItemState::Normal;
};
static_assert(sizeof(SelectionListItem) == 40);
static_assert(offsetof(SelectionListItem, key) == 4);
static_assert(offsetof(SelectionListItem, callback) == 16);
static_assert(offsetof(SelectionListItem, state) == 32);

// Any other value accepts every character.
enum class CharacterClass : uint8_t {
  Any = 0,
  Digits = 1,
  Letters = 2,
  LettersAndDigits = 3,
  Filtered = 4,
};

struct PostMenuItem {
  uint16_t label_id = 0;
  uint8_t max_length = 0;
  CharacterClass character_class = CharacterClass::Any;
  uint8_t is_password = 0;
  char16_t* value = nullptr;  // Room for max_length + 1: the initial text, then the result.
};
static_assert(sizeof(PostMenuItem) == 16);
static_assert(offsetof(PostMenuItem, value) == 8);

// Non-zero when `character` may be appended to `text` in a field of the Filtered class.
using PostMenuFilter = uint8_t(EFIAPI*)(uint16_t field, char16_t character, const char16_t* text);
