#include "setup/model/value_editor.h"

#include <algorithm>

#include "engine/boot/options/option_deletion.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/engine_state.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "platform/byte_reader.h"

namespace setup {
namespace {

using engine::Control;
using engine::ControlKind;
using engine::QuestionOption;
using ui::ItemFormat;
using ui::ItemValue;
using ui::ValueType;
namespace variable = engine::variable;

using Options = std::vector<QuestionOption>;

std::optional<size_t> Find(const Options& options, uint64_t value) {
  for (size_t index = 0; index < options.size(); ++index) {
    if (options[index].value == value) return index;
  }
  return std::nullopt;
}

template <typename T>
ItemValue ValueOrNothing(Result<T> result) {
  return result ? ItemValue(std::move(*result)) : ItemValue();
}

class TextStatement final : public ValueEditor {
  ValueType ValueTypeOf(const Control&) const override { return ValueType::Text; }

  ItemValue ItemValueOf(const Control& control) const override {
    return engine::GetText(control.handle, engine::GetTextValue(control.opcode));
  }
};

class Checkbox : public ValueEditor {
  ValueType ValueTypeOf(const Control&) const override { return ValueType::Flag; }

  ItemValue ItemValueOf(const Control& control) const override {
    return ValueOrNothing(engine::GetControlNumber(control));
  }

  Status Write(const Control& control, const ItemValue& value) const override {
    return engine::SetControlNumber(control, value.AsNumber().value_or(0));
  }
};

class Numeric final : public Checkbox {
  ValueType ValueTypeOf(const Control& control) const override {
    const bool is_signed =
        engine::NumberDisplayOf(control.opcode) == engine::NumberDisplay::SignedDecimal;
    switch (control.width) {
      case sizeof(uint8_t):
        return is_signed ? ValueType::I8 : ValueType::U8;
      case sizeof(uint16_t):
        return is_signed ? ValueType::I16 : ValueType::U16;
      case sizeof(uint32_t):
        return is_signed ? ValueType::I32 : ValueType::U32;
      case sizeof(uint64_t):
        return is_signed ? ValueType::I64 : ValueType::U64;
      default:
        return ValueType::None;
    }
  }

  ItemFormat BuildItemFormat(const Control& control) const override {
    return ui::NumberFormat{.range = {engine::GetQuestionMinimum(control.opcode),
                                      engine::GetQuestionMaximum(control.opcode),
                                      engine::GetQuestionStep(control.opcode)},
                            .display = engine::NumberDisplayOf(control.opcode)};
  }
};

class String final : public ValueEditor {
  ValueType ValueTypeOf(const Control&) const override { return ValueType::Text; }

  ItemFormat BuildItemFormat(const Control& control) const override {
    return ui::TextLimits{engine::GetQuestionMinimum(control.opcode),
                          engine::GetQuestionMaximum(control.opcode)};
  }

  ItemValue ItemValueOf(const Control& control) const override {
    return ValueOrNothing(engine::GetControlText(control));
  }

  Status Write(const Control& control, const ItemValue& value) const override {
    if (!value.AsText()) return Status::InvalidParameter;
    return engine::SetControlText(control, *value.AsText());
  }
};

class DateOrTime final : public ValueEditor {
  ValueType ValueTypeOf(const Control& control) const override {
    return control.kind == ControlKind::Date ? ValueType::Date : ValueType::Time;
  }

  ItemValue ItemValueOf(const Control& control) const override {
    return ValueOrNothing(engine::GetDateTimeControlValue(control));
  }

  Status Write(const Control& control, const ItemValue& value) const override {
    const efi::Time* entered = value.AsTime();
    if (!entered) return Status::InvalidParameter;
    ASSIGN_OR_RETURN(efi::Time time, engine::GetDateTimeControlValue(control));
    if (control.kind == ControlKind::Date) {
      time.Year = entered->Year;
      time.Month = entered->Month;
      time.Day = entered->Day;
    } else {
      time.Hour = entered->Hour;
      time.Minute = entered->Minute;
      time.Second = entered->Second;
    }
    return engine::SetDateTimeControlValue(control, time);
  }
};

class OneOf final : public ValueEditor {
  ValueType ValueTypeOf(const Control&) const override { return ValueType::OptionIndex; }

  ItemFormat BuildItemFormat(const Control& control) const override {
    const engine::QuestionOptions question = engine::GetQuestionOptions(control);
    ui::OptionList list;
    for (const QuestionOption& option : question.options) {
      list.entries.push_back(engine::GetText(question.handle, option.text));
    }
    return list;
  }

  ItemValue ItemValueOf(const Control& control) const override {
    const Options options = engine::GetQuestionOptions(control).options;
    const Result<uint64_t> value = engine::GetControlNumber(control);
    if (options.empty() || !value) return {};
    if (DeletesOption(control)) return 0;
    if (const std::optional<size_t> index = Find(options, *value)) return *index;
    if (control.variable == variable::kBootOrder || control.variable == variable::kDriverOrder) {
      return 0;
    }
    const size_t repaired = FindReplacement(control, options);
    engine::CacheIfListed(engine::SetControlNumber(control, options[repaired].value));
    return repaired;
  }

  Status Write(const Control& control, const ItemValue& value) const override {
    const Options options = engine::GetQuestionOptions(control).options;
    const uint64_t index = value.AsNumber().value_or(options.size());
    if (index >= options.size()) return Status::InvalidParameter;
    if (control.variable == variable::kPlatformLang) return ChooseLanguage(index);
    if (!DeletesOption(control)) return engine::SetControlNumber(control, options[index].value);

    // The first option only asks for a choice.
    if (index == 0) return Status::Success;
    const auto number = static_cast<uint16_t>(options[index].value);
    return control.variable == variable::kDeleteBootOption ? boot::DeleteBootOption(number)
                                                           : boot::DeleteDriverOption(number);
  }

  // For a value that no option has: the default, else the smallest.
  static size_t FindReplacement(const Control& control, const Options& options) {
    ByteVector standard(control.width);
    if (!control.standard_default.empty() &&
        !IsError(engine::StandardDefaults().Read(control.variable, control.offset, standard))) {
      if (const std::optional<size_t> index = Find(options, LoadUnsigned(standard))) return *index;
    }
    const auto smallest = std::min_element(
        options.begin(), options.end(),
        [](const QuestionOption& a, const QuestionOption& b) { return a.value < b.value; });
    return smallest - options.begin();
  }
};

// Only shown: the graphical setup has no editor for an order.
class OrderedList final : public ValueEditor {
  ValueType ValueTypeOf(const Control&) const override { return ValueType::Text; }

  ItemValue ItemValueOf(const Control& control) const override {
    const engine::QuestionOptions question = engine::GetQuestionOptions(control);
    const ByteVector value = engine::GetControlValue(control).value_or({});
    const size_t width = engine::GetOrderedListElementWidth(control.opcode);
    Text order;
    for (ByteReader entries(value); width != 0 && entries.remaining() >= width;) {
      // An entry that names no option, such as the padding after the last, is passed over.
      const auto index = Find(question.options, LoadUnsigned(entries.Take(width)));
      if (!index) continue;
      if (!order.empty()) order += u", ";
      order += engine::GetText(question.handle, question.options[*index].text);
    }
    return order;
  }
};

constexpr OrderedList kOrderedList;
constexpr TextStatement kTextStatement;
constexpr Checkbox kCheckbox;
constexpr Numeric kNumeric;
constexpr String kString;
constexpr DateOrTime kDateOrTime;
constexpr OneOf kOneOf;

bool AsksItsDriver(const Control& control) {
  const bool is_clock = control.kind == ControlKind::Date || control.kind == ControlKind::Time;
  return control.has_callback && (!is_clock || engine::GetDateTimeStorage(control.opcode) ==
                                                   engine::DateTimeStorage::Variable);
}

}  // namespace

const ValueEditor* ValueEditor::For(ControlKind kind) {
  switch (kind) {
    case ControlKind::Text:
      return &kTextStatement;
    case ControlKind::Checkbox:
    case ControlKind::MarkedCheckbox:
      return &kCheckbox;
    case ControlKind::Numeric:
      return &kNumeric;
    case ControlKind::String:
      return &kString;
    case ControlKind::Date:
    case ControlKind::Time:
      return &kDateOrTime;
    case ControlKind::OneOf:
      return &kOneOf;
    case ControlKind::OrderedList:
      return &kOrderedList;
    default:
      return nullptr;
  }
}

Status ValueEditor::Edit(const Control& control, const ItemValue& value,
                         engine::ActionKind step_key) const {
  engine::SaveControlOldValue(&control);
  RETURN_IF_ERROR(Write(control, value));
  if (AsksItsDriver(control)) {
    const Status answer =
        engine::CallControlCallback(control, engine::CallbackRequest::Change, step_key);
    // A driver that does not know the question has not refused the value.
    if (IsError(answer) && answer != Status::NotFound) return answer;
  }
  if (control.reset_required) engine::TheEngineState().RequestReset();
  return Status::Success;
}

ui::ItemState GetItemConditionState(const Control& control) {
  switch (engine::EvaluateControlCondition(control)) {
    case engine::ConditionState::Suppressed:
      return ui::ItemState::Hidden;
    case engine::ConditionState::GrayedOut:
      return ui::ItemState::Disabled;
    case engine::ConditionState::Normal:
      return control.read_only ? ui::ItemState::Disabled : ui::ItemState::Normal;
    default:
      return ui::ItemState::Normal;
  }
}

bool DeletesOption(const Control& control) {
  return control.variable == variable::kDeleteBootOption ||
         control.variable == variable::kDeleteDriverOption;
}

Status ChooseLanguage(size_t position) {
  if (position >= engine::Languages().size()) return Status::InvalidParameter;
  const auto stored = static_cast<uint16_t>(position);
  RETURN_IF_ERROR(engine::SetVariableValue(variable::kPlatformLang, 0, AsBytes(stored)));
  engine::SetCurrentLanguage(engine::Languages()[position].code);
  return Status::Success;
}

}  // namespace setup
