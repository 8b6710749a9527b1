#include "engine/textui/controls/date_time_control.h"

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/calendar.h"
#include "engine/core/values/control_value.h"
#include "engine/textui/controls/date_time_rows.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/format.h"
#include "strings/textui.h"

namespace textui {
namespace {

enum DateField { kMonth, kDay, kYear };
enum TimeField { kHour, kMinute, kSecond };

}  // namespace

bool DateTimeControl::SetFocus(bool focus) {
  if (!focus || !focused()) selected_ = 0;
  return ValueControl::SetFocus(focus);
}

efi::Time DateTimeControl::Read() const {
  return engine::GetDateTimeControlValue(record()).value_or({});
}

bool DateTimeControl::Write(const Values& values) const {
  efi::Time time = Read();
  Assign(time, values);
  return !IsError(engine::SetDateTimeControlValue(record(), time));
}

Text DateTimeControl::FieldText(size_t index, const Values& values) const {
  if (digits_ && index == selected_) return *digits_;
  return FormatWideString(u"%0*d", fields()[index].digits, values[index]);
}

void DateTimeControl::DrawContent() {
  DrawPrompt(PromptColour());

  const CellColour plain =
      ColourFor(colours().unselected_foreground, colours().unselected_foreground);
  int column = ValueArea().column;
  const auto append = [&](TextView text, CellColour colour) {
    TheTextScreen().DrawText(column, area().row, text, colour);
    column += TextColumns(text);
  };
  // The page is not redrawn during an edit, in which the weekday may get shorter.
  TheTextScreen().DrawText(column, area().row, Repeated(u' ', ValueArea().width), plain);
  const efi::Time time = Read();
  append(u'[' + Prefix(time), plain);
  for (size_t index = 0; index < fields().size(); ++index) {
    append(FieldText(index, ValuesOf(time)), index == selected_ ? ValueColour() : plain);
    append(Text(1, index + 1 < fields().size() ? Separator() : u']'), plain);
  }
}

bool DateTimeControl::HandleInput(Action& action) {
  const CellRect whole_row = {0, area().row, TheTextScreen().columns(), 1};
  const ActionKind kind = action.KindWithin(GraphicalSetupHasDateTimeRows() ? whole_row : area());
  if (kind == ActionKind::Digit) {
    RollDigitIn(action.key()->character);
    return true;
  }
  if (kind == ActionKind::Escape && action.key()) return std::exchange(digits_, {}).has_value();

  CommitDigits();
  switch (kind) {
    case ActionKind::Select:
    case ActionKind::Tab:
    case ActionKind::ShiftTab:
      selected_ =
          engine::StepWrapping(selected_, kind != ActionKind::ShiftTab, 0, fields().size() - 1);
      return true;
    case ActionKind::Plus:
    case ActionKind::Minus:
      Step(kind == ActionKind::Plus);
      return true;
    default:
      return false;
  }
}

// Typed digits push the old ones out to the left.
void DateTimeControl::RollDigitIn(char16_t digit) {
  digits_ = FieldText(selected_, ValuesOf(Read())).substr(1) + digit;
}

void DateTimeControl::CommitDigits() {
  if (!digits_) return;
  Values values = ValuesOf(Read());
  values[selected_] = ParseUnsigned(*digits_).value_or(0);
  EndEditing();

  engine::SaveControlOldValue(&record());
  const bool in_variable =
      engine::GetDateTimeStorage(record().opcode) == engine::DateTimeStorage::Variable;
  if (Write(values) && in_variable && record().has_callback) {
    engine::KeepDriverValueIfRefused(
        engine::CallControlCallback(record(), engine::CallbackRequest::Change));
  }
}

// Leaves the field being edited, so that the driver hears of the step with the next commit.
void DateTimeControl::Step(bool up) {
  const Field& field = fields()[selected_];
  Values values = ValuesOf(Read());
  values[selected_] = engine::StepWrapping(values[selected_], up, field.first, field.last);
  if (!Write(values)) RetryStep(values, up);
  digits_ = FieldText(selected_, ValuesOf(Read()));
}

void DateControl::DrawContent() {
  if (!GraphicalSetupHasDateTimeRows()) DateTimeControl::DrawContent();
}

const DateTimeControl::Fields& DateControl::fields() const {
  static constexpr Fields kFields = {{{2, 1, 12}, {2, 1, 31}, {4, 0, 9999}}};
  return kFields;
}

DateTimeControl::Values DateControl::ValuesOf(const efi::Time& time) const {
  return {time.Month, time.Day, time.Year};
}

void DateControl::Assign(efi::Time& time, const Values& values) const {
  time.Month = values[kMonth];
  time.Day = values[kDay];
  time.Year = values[kYear];
}

Text DateControl::Prefix(const efi::Time& time) const {
  static constexpr StringId kWeekdays[] = {strings::Sunday,    strings::Monday,   strings::Tuesday,
                                           strings::Wednesday, strings::Thursday, strings::Friday,
                                           strings::Saturday};
  return engine::GetText(kWeekdays[engine::DayOfWeek(time.Year, time.Month, time.Day)]) + u' ';
}

// Going up falls to the first day of the month, going down to its last. When that does not help,
// it was the year that left the clock's range.
void DateControl::RetryStep(Values values, bool up) const {
  constexpr int kShortestMonth = 28;
  if (up) {
    values[kDay] = 1;
    if (Write(values)) return;
  }
  while (!up && values[kDay] > kShortestMonth) {
    --values[kDay];
    if (Write(values)) return;
  }
  values[kYear] += up ? -1 : 1;
  Write(values);
}

const DateTimeControl::Fields& TimeControl::fields() const {
  static constexpr Fields kFields = {{{2, 0, 23}, {2, 0, 59}, {2, 0, 59}}};
  return kFields;
}

DateTimeControl::Values TimeControl::ValuesOf(const efi::Time& time) const {
  return {time.Hour, time.Minute, time.Second};
}

void TimeControl::Assign(efi::Time& time, const Values& values) const {
  time.Hour = values[kHour];
  time.Minute = values[kMinute];
  time.Second = values[kSecond];
}

}  // namespace textui
