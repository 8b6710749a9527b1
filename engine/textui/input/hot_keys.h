#pragma once

#include <cstdint>
#include <optional>

#include "platform/protocols/key_code_input.h"

namespace textui {

// What the function keys and Esc do in setup, graphical or text.
enum class HotKey : uint8_t {
  Favourites,         // F3
  ToggleSetupMode,    // F7
  BootMenu,           // F8
  Screenshot,         // F12
  FanControl,         // F6
  SaveAndReset,       // F10
  PreviousValues,     // F2
  OptimizedDefaults,  // F5
  GeneralHelp,        // F1
  Exit,               // Esc
  TuningWizard,       // F11
};

// Empty for any other key, and when a modifier is held.
std::optional<HotKey> FindHotKey(const KeyRecord& key);
inline bool IsHotKeyStroke(const KeyRecord& key) { return FindHotKey(key).has_value(); }

}  // namespace textui
