/*
 * Decides which pages and controls may be described, and turns a control's raw bytes into text.
 * ValueIn fetches the bytes from a given cache, so the same code serves old and current values.
 * The bytes then go through a formatter chosen by the kind of control, and colour escapes are
 * stripped last. Callers are expected to ask MayDescribe themselves, as the describing functions
 * do not.
 */
#include "tools/change_log/setting_texts.h"

#include <algorithm>

#include "engine/core/conditions/conditions.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/number.h"
#include "engine/textui/screen/colour_escape.h"
#include "platform/format.h"
#include "strings/textui.h"
#include "ui/widgets/option_text.h"

namespace tools {
namespace {

using engine::Control;
using engine::ControlKind;

constexpr efi::FormId kExcludedForms[] = {0x2762, 0x2715, 0x2761, 0x2878, 0x2736, 0x2729,
                                          0x2726, 0x2727, 0x2728, 0x2818, 0x2828};
// Controls of any other kind are refused by MayDescribe, so their values do not reach the text.
constexpr ControlKind kSettingKinds[] = {ControlKind::OneOf, ControlKind::Checkbox,
                                         ControlKind::Numeric, ControlKind::String};

template <typename Container, typename T>
bool Holds(const Container& container, const T& value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

// A value that no option has reads as the first option.
Text DescribeOption(const Control& control, uint64_t value) {
  const auto [handle, options] = engine::GetQuestionOptions(control);
  if (options.empty()) return {};
  const auto found = std::find_if(options.begin(), options.end(),
                                  [value](const auto& option) { return option.value == value; });
  const Text text =
      engine::GetText(handle, (found == options.end() ? options.front() : *found).text);
  // An option may carry a colour along with its text; only the text is kept.
  const std::optional<ui::ColouredEntry> coloured = ui::ColouredEntry::Parse(text);
  return coloured ? Text(coloured->text) : text;
}

Text FormatNumberText(const Control& control, uint64_t value) {
  const engine::NumberDisplay display = engine::NumberDisplayOf(control.opcode);
  // The value arrives without a sign, so a signed display needs the control's width to find the
  // sign bit: in one byte, 0xFF is -1.
  const engine::NumberType type{control.width, display == engine::NumberDisplay::SignedDecimal};
  return engine::FormatNumber(type.Widen(value), type, display);
}

Text Describe(const Control& control, Bytes value) {
  // Strings are handled before the others, since their bytes are text and not a number to load.
  if (control.kind == ControlKind::String) return TextFromField(value);
  if (control.kind == ControlKind::Numeric) return FormatNumberText(control, LoadUnsigned(value));
  return DescribeOption(control, LoadUnsigned(value));
}

Text TrimBlanks(Text text) {
  // For nothing but blanks the search gives npos, and npos + 1 is 0, so the whole text is erased.
  // The next line then has an empty string to work on, which is allowed.
  text.erase(text.find_last_not_of(u' ') + 1);
  return text.erase(0, text.find_first_not_of(u' '));
}

}  // namespace

bool MayDescribe(const engine::Page& page) {
  return page.IsPresent() && page.form_id != 0 && !Holds(kExcludedForms, page.form_id);
}

bool MayDescribe(const Control& control) {
  if (!Holds(kSettingKinds, control.kind) || engine::GetConditionQuestionId(control)) return false;
  const engine::ConditionState state = engine::EvaluateControlCondition(control);
  // A grayed out control still counts, as the user sees its value without being able to change it.
  return state == engine::ConditionState::Normal || state == engine::ConditionState::GrayedOut;
}

Text DescribePrompt(const Control& control) {
  return TrimBlanks(engine::GetText(control.handle, control.prompt));
}

ByteVector ValueIn(const engine::VariableCache& cache, const Control& control) {
  // The length is the control's width whatever the cache holds, so two values of one control can
  // be compared byte by byte.
  ByteVector value(control.width);
  IgnoreStatus(cache.Read(control.variable, control.offset, value),
               "a variable without a value reads as zeros");
  return value;
}

Text DescribeValue(const Control& control, Bytes value) {
  return textui::StripEscapes(Describe(control, value));
}

Text DescribeShownValue(const Control& control, Bytes value) {
  if (control.kind != ControlKind::Checkbox) return DescribeValue(control, value);
  // Any value but zero is On; the control's own options are not consulted.
  return engine::GetText(LoadUnsigned(value) != 0 ? strings::On : strings::Off);
}

Text FormatTimeStamp(const efi::Time& time) {
  // The 02 is a least width, so a year of four digits is written whole: [2024/03/05 07:08:09].
  return FormatWideString(u"[%02d/%02d/%02d %02d:%02d:%02d]", time.Year, time.Month, time.Day,
                          time.Hour, time.Minute, time.Second);
}

}  // namespace tools
