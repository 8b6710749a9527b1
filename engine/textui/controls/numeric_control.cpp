#include "engine/textui/controls/numeric_control.h"

#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/values/control_value.h"
#include "engine/textui/controls/date_time_rows.h"
#include "platform/format.h"

namespace textui {

using engine::NumberDisplay;

NumericControl::NumericControl(Application& application, engine::Control control)
    : EditControl(application, std::move(control)),
      display_(engine::NumberDisplayOf(record().opcode)),
      type_{record().width, display_ == NumberDisplay::SignedDecimal},
      range_{engine::GetQuestionMinimum(record().opcode),
             engine::GetQuestionMaximum(record().opcode),
             engine::GetQuestionStep(record().opcode)} {}

// A stored value that is out of range shows as the default.
uint64_t NumericControl::StoredValue() const {
  const uint64_t stored = type_.Widen(engine::GetControlNumber(record()).value_or(range_.minimum));
  if (range_.Contains(stored, type_)) return stored;
  return range_.Clamp(type_.Widen(LoadUnsigned(record().standard_default)), type_);
}

Text NumericControl::StoredText() const {
  if (display_ == NumberDisplay::Hexadecimal) return FormatWideString(u"%lx", StoredValue());
  return engine::FormatNumber(StoredValue(), type_, display_);
}

void NumericControl::DrawContent() {
  if (!GraphicalSetupHasDateTimeRows()) EditControl::DrawContent();
}

bool NumericControl::HandleInput(Action& action) {
  if (GraphicalSetupHasDateTimeRows()) return false;
  const ActionKind kind = action.Kind();
  if (kind == ActionKind::Select) {
    CommitText();
    return true;
  }
  if (action.mouse() && !action.IsMouseOutside(area()) && IsEditing()) return false;

  const char16_t character = action.key() ? action.key()->character : 0;
  switch (kind) {
    case ActionKind::Plus:
    case ActionKind::Minus:
      return HandleSign(kind, character);
    case ActionKind::Backspace:
      return EraseLast();
    case ActionKind::Letter:
    case ActionKind::Digit:
      if (!engine::IsDigitOf(character, display_)) return false;
      Type(character);
      return true;
    default:
      if (IsEditing()) CommitText();
      return false;
  }
}

// A step, or in the middle of typing a signed number its sign.
bool NumericControl::HandleSign(ActionKind kind, char16_t character) {
  if (IsEditing()) {
    if (type_.is_signed) Type(character);
    return type_.is_signed;
  }
  if (range_.step == 0) return false;
  const std::optional<uint64_t> next = kind == ActionKind::Plus
                                           ? range_.StepUp(StoredValue(), type_)
                                           : range_.StepDown(StoredValue(), type_);
  if (next) CommitNumber(*next);
  return true;
}

void NumericControl::CommitText() {
  const Text text = CurrentText();
  EndEditing();
  const bool meaningless = text.empty() || (text.front() == u'-' && text.rfind(u'-') != 0);
  const std::optional<uint64_t> value =
      meaningless ? type_.Widen(range_.minimum) : engine::ParseNumber(text, type_, display_);
  if (value && range_.Contains(*value, type_)) return CommitNumber(*value);
  ShowRangeError();
}

}  // namespace textui
