#include "engine/textui/input/hot_keys.h"

#include <utility>

#include "engine/textui/input/key_actions.h"

namespace textui {

std::optional<HotKey> FindHotKey(const KeyRecord& key) {
  using efi::ScanCode;
  static constexpr std::pair<ScanCode, HotKey> kHotKeys[] = {
      {ScanCode::F1, HotKey::GeneralHelp},   {ScanCode::F2, HotKey::PreviousValues},
      {ScanCode::F3, HotKey::Favourites},    {ScanCode::F5, HotKey::OptimizedDefaults},
      {ScanCode::F6, HotKey::FanControl},    {ScanCode::F7, HotKey::ToggleSetupMode},
      {ScanCode::F8, HotKey::BootMenu},      {ScanCode::F10, HotKey::SaveAndReset},
      {ScanCode::F11, HotKey::TuningWizard}, {ScanCode::F12, HotKey::Screenshot},
      {ScanCode::Escape, HotKey::Exit},
  };
  for (const auto& [scan_code, hot_key] : kHotKeys) {
    if (KeyMatches(key, {scan_code})) return hot_key;
  }
  return std::nullopt;
}

}  // namespace textui
