#include "engine/boot/options/name_strings.h"

#include <utility>

#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"

namespace boot {

StringId NameStrings::IdOf(efi::HiiHandle package, size_t slot, TextView name) {
  if (std::exchange(package_, package) != package) ids_.clear();
  if (slot >= ids_.size()) ids_.resize(slot + 1, engine::kNoString);
  StringId& id = ids_[slot];

  const std::optional<Text> shown = engine::GetHiiString(package, id);
  if (shown == name) return id;
  // After an edit the old name is still needed, to tell the user what the setting was before.
  const bool reusable = shown && !engine::TheEngineState().settings_changed;
  id = engine::SetHiiStringAllLanguages(package, reusable ? id : engine::kNewString, name);
  return id;
}

}  // namespace boot
