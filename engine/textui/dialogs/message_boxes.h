#pragma once

#include <optional>
#include <span>

#include "platform/efi/types.h"
#include "platform/protocols/dialog_records.h"
#include "platform/result.h"
#include "platform/string_id.h"
#include "platform/text.h"

namespace textui {

// Buttons are numbered from 0. Esc answers 1 in every box, however many buttons it has.
inline constexpr uint8_t kFirstButton = 0;
inline constexpr uint8_t kEscapeChoice = 1;
inline constexpr uint8_t kNoChoice = 255;

struct MessageBoxRequest {
  static constexpr uint32_t kClearScreenStyle = 0x1000;
  static constexpr size_t kMaxButtons = 4;

  TextView title;
  TextView message;
  TextView hint;  // On the bottom edge of a box without buttons.
  uint32_t style = 0;
  MessageBoxType type;
  std::span<const uint16_t> button_ids;  // Strings of the engine's package, for Custom buttons.
  std::span<const KeyEntry> closing_keys;
};

// Exactly one of the two is set, except after "any key" closed a box without buttons.
struct MessageBoxAnswer {
  std::optional<uint8_t> choice;
  std::optional<KeyEntry> closing_key;
};

// NotReady without console input; InvalidParameter or Unsupported for Custom buttons that are
// none or too many.
Result<MessageBoxAnswer> RunMessageBox(const MessageBoxRequest& request);

// Waits for a button or Esc. InvalidParameter for Custom buttons, of which it has none.
Result<uint8_t> ShowChoiceBox(TextView title, TextView message, MessageBoxType type);

// The same with strings of the engine's package; kNoChoice on failure.
uint8_t ShowQueryPopup(StringId title, StringId message, MessageBoxType type);

// Shows a box without buttons and returns at once. After `seconds` it goes and the screen beneath
// comes back; with 0 it stays until something draws over it. A second box replaces the first.
// Returns the timer (null for 0 seconds), which remains ours to close.
Result<efi::Event> RunTimedInfoBox(TextView title, TextView message, uint64_t seconds);

}  // namespace textui
