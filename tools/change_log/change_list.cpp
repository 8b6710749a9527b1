/*
 * Compares the settings as they stood when setup was entered with their current values. One walk
 * over the model's pages turns the differences into lines of text, the other looks for a
 * difference that those lines do not cover. Both use the same tests of page and control, so they
 * agree on what belongs in the list.
 */
#include "tools/change_log/change_list.h"

#include <algorithm>

#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_index.h"
#include "platform/format.h"
#include "platform/variables/secure_boot_setup.h"
#include "setup/entry/setup_ui.h"
#include "tools/change_log/setting_texts.h"

namespace tools {
namespace {

using engine::Control;

constexpr Guid kLoggedFormsets[] = {kBoardFormsetGuid,
                                    Guid{"B04535E3-3004-4946-9EB7-149428983053"}};
constexpr efi::FormId kLoggedDriverForm = 0x7000;

bool IsLogged(const engine::Page& page) {
  // A page made at run time is logged only if it is the driver form above; the formset has to
  // match as well.
  return MayDescribe(page) && (!page.dynamic || page.form_id == kLoggedDriverForm) &&
         std::count(std::begin(kLoggedFormsets), std::end(kLoggedFormsets), page.id.formset) != 0;
}

std::optional<Text> DescribeChange(const Control& control) {
  const ByteVector old_value = ValueIn(setup::EntryValues(), control);
  const ByteVector new_value = ValueIn(engine::CurrentValues(), control);
  if (old_value == new_value || !MayDescribe(control)) return std::nullopt;
  const Text old_text = DescribeShownValue(control, old_value);
  const Text new_text = DescribeShownValue(control, new_value);
  // Different bytes can read the same: a checkbox that went from 1 to 2 is On both times, and gets
  // no line.
  if (old_text == new_text) return std::nullopt;
  return FormatWideString(u"%s [%s]->[%s]", DescribePrompt(control), old_text, new_text);
}

// A variable that a formset brought after setup was entered has no entry value to differ from.
bool HasChanged(const Control& control) {
  // The storage test comes first, because the tests after it use the control's variable.
  if (!control.HasStorage() || control.variable == engine::variable::kPlatformLang ||
      setup::EntryValues().Get(control.variable).empty()) {
    return false;
  }
  return ValueIn(setup::EntryValues(), control) != ValueIn(engine::CurrentValues(), control);
}

bool IsDuplicateChange(const std::vector<Text>& lines, const Text& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

std::vector<Text> BuildChangeList() {
  std::vector<Text> lines;
  for (const engine::Page& page : engine::Model().pages()) {
    if (!IsLogged(page)) continue;
    for (const Control* control : page.controls) {
      std::optional<Text> line = DescribeChange(*control);
      // A setting shown on two pages gives the same line twice; the first one keeps its place.
      if (line && !IsDuplicateChange(lines, *line)) lines.push_back(std::move(*line));
    }
  }
  return lines;
}

bool HasUnlistedChanges() {
  for (const engine::Page& page : engine::Model().pages()) {
    if (!page.IsPresent()) continue;
    for (const Control* control : page.controls) {
      // Compares stored bytes and builds no text, so it also notices controls that may not be
      // described.
      if (HasChanged(*control) && !(IsLogged(page) && MayDescribe(*control))) return true;
    }
  }
  return false;
}

}  // namespace tools
