#include "tools/change_log/change_list.h"

#include <algorithm>

#include "engine/core/conditions/conditions.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/number.h"
#include "engine/core/variables/current_values.h"
#include "engine/textui/screen/colour_escape.h"
#include "platform/format.h"
#include "platform/singleton.h"
#include "platform/variables/secure_boot_setup.h"
#include "setup/entry/setup_ui.h"

namespace tools {
namespace {

using engine::Control;
using engine::ControlKind;

constexpr Guid kLoggedFormsets[] = {kBoardFormsetGuid,
                                    Guid{"B04535E3-3004-4946-9EB7-149428983053"}};
constexpr efi::FormId kLoggedDriverForm = 0x7000;
constexpr efi::FormId kExcludedForms[] = {0x2762, 0x2715, 0x2761, 0x2878, 0x2736, 0x2729,
                                          0x2726, 0x2727, 0x2728, 0x2818, 0x2828};
constexpr ControlKind kLoggedKinds[] = {ControlKind::OneOf, ControlKind::Checkbox,
                                        ControlKind::Numeric, ControlKind::String};

template <typename Container, typename T>
bool Holds(const Container& container, const T& value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

bool IsLogged(const engine::Page& page) {
  return page.IsPresent() && page.form_id != 0 &&
         (!page.dynamic || page.form_id == kLoggedDriverForm) &&
         Holds(kLoggedFormsets, page.id.formset) && !Holds(kExcludedForms, page.form_id);
}

bool IsLogged(const Control& control) {
  if (!Holds(kLoggedKinds, control.kind) || engine::GetConditionQuestionId(control)) return false;
  const engine::ConditionState state = engine::EvaluateControlCondition(control);
  return state == engine::ConditionState::Normal || state == engine::ConditionState::GrayedOut;
}

ByteVector ValueIn(const engine::VariableCache& cache, const Control& control) {
  ByteVector value(control.width);
  cache.Read(control.variable, control.offset, value);
  return value;
}

// A value that no option has reads as the first option.
Text DescribeOption(const Control& control, uint64_t value) {
  const auto [handle, options] = engine::GetQuestionOptions(control);
  if (options.empty()) return {};
  const auto found = std::find_if(options.begin(), options.end(),
                                  [value](const auto& option) { return option.value == value; });
  return engine::GetText(handle, (found == options.end() ? options.front() : *found).text);
}

Text FormatNumberText(const Control& control, uint64_t value) {
  const engine::NumberDisplay display = engine::GetNumericDisplay(control.opcode);
  const engine::NumberType type{control.width, display == engine::NumberDisplay::SignedDecimal};
  return engine::FormatNumber(type.Widen(value), type, display);
}

Text Describe(const Control& control, Bytes value) {
  if (control.kind == ControlKind::String) return TextFromField(value);
  if (control.kind == ControlKind::Numeric) return FormatNumberText(control, LoadUnsigned(value));
  return DescribeOption(control, LoadUnsigned(value));
}

Text TrimBlanks(Text text) {
  text.erase(text.find_last_not_of(u' ') + 1);
  return text.erase(0, text.find_first_not_of(u' '));
}

std::optional<Text> DescribeChange(const Control& control) {
  const ByteVector old_value = ValueIn(setup::EntryValues(), control);
  const ByteVector new_value = ValueIn(engine::CurrentValues(), control);
  if (old_value == new_value || !IsLogged(control)) return std::nullopt;
  const Text old_text = Describe(control, old_value);
  const Text new_text = Describe(control, new_value);
  if (old_text == new_text) return std::nullopt;
  return FormatWideString(u"%s [%s]->[%s]",
                          TrimBlanks(engine::GetText(control.handle, control.prompt)),
                          textui::StripEscapes(old_text), textui::StripEscapes(new_text));
}

}  // namespace

std::vector<Text> BuildChangeList() {
  std::vector<Text> lines;
  for (const engine::Page& page : Singleton<engine::SetupData>().pages()) {
    if (!IsLogged(page)) continue;
    for (const Control* control : page.controls) {
      std::optional<Text> line = DescribeChange(*control);
      if (line && !Holds(lines, *line)) lines.push_back(std::move(*line));
    }
  }
  return lines;
}

}  // namespace tools
