#include "setup/popups/date_time_popup.h"

#include <algorithm>

#include "engine/core/values/calendar.h"
#include "platform/services.h"
#include "setup/popups/message_box.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/popups.h"
#include "strings/textui.h"
#include "ui/widgets/containers/page_container.h"

namespace setup {
namespace {

using ui::Attribute;

constexpr uint16_t kFirstYear = 1998;
constexpr uint16_t kLastYear = 2097;

constexpr int kFieldWidth = 96;
constexpr int kFieldHeight = 46;
constexpr int kLabelHeight = 20;
constexpr int kSeparatorWidth = 36;
constexpr int kRowWidth = 3 * kFieldWidth + 2 * kSeparatorWidth;
constexpr int kRowHeight = kLabelHeight + kFieldHeight;
constexpr int kRowLeft = (Popup::kBodyWidth - kRowWidth) / 2;
constexpr int kBodyHeight = 200;

constexpr Style kRow{.base = &theme::kGroup,
                     .attributes = {{Attribute::NavigationMode, ui::NavigationMode::RowBothLeave}}};
constexpr Style kField{
    .base = &theme::kEditField,
    .value = ui::ValueType::U16,
    .attributes = {
        {Attribute::TextSize, 22}, {Attribute::TextX, 14}, {Attribute::CommitOnLeave, true}}};
constexpr Style kSeparator{
    .base = &theme::kCaption,
    .attributes = {{Attribute::TextSize, 24}, {Attribute::TextAlignment, ui::Alignment::Centre}}};

enum Key : NodeKey { kDate = 1, kTime };

constexpr LayoutRow kLayout[] = {
    {kUnnamed, kRoot, theme::kHint, {0, 0, Popup::kBodyWidth, 40}, strings::DateTimeHint},
    {kDate, kRoot, kRow, {kRowLeft, 44, kRowWidth, kRowHeight}},
    {kTime, kRoot, kRow, {kRowLeft, 126, kRowWidth, kRowHeight}},
};

// The month, the day and the clock's hands take any two digits: what lies past their range is
// brought into it when stored. Only the year refuses what lies outside its range.
constexpr engine::NumberRange kTwoDigits{0, 99, 1};

enum class Past {
  Last,  // A value past the range stores its last value, and one before it the first.
  Zero,  // A value past the range stores 0, as a clock's hand goes round.
};

struct Field {
  StringId label;
  engine::NumberRange range;   // What '+' and '-' step through.
  uint8_t efi::Time::*member;  // Null for the year, which is wider.
  Past past = Past::Last;
};

constexpr Field kDateFields[] = {{strings::ClockMonth, {1, 12, 1}, &efi::Time::Month},
                                 {strings::ClockDay, {1, 31, 1}, &efi::Time::Day},
                                 {strings::ClockYear, {1970, 2999, 1}, nullptr}};
constexpr Field kTimeFields[] = {
    {strings::ClockHour, {0, 23, 1}, &efi::Time::Hour, Past::Zero},
    {strings::ClockMinute, {0, 59, 1}, &efi::Time::Minute, Past::Zero},
    {strings::ClockSecond, {0, 59, 1}, &efi::Time::Second, Past::Zero}};

class DateTimePopup : public Popup {
 public:
  DateTimePopup() : Popup(kBodyWidth, kBodyHeight, kLayout) {
    ReadClock();
    title().SetText(strings::DateTimeTitle);
    AddFields(Node(kDate), kDateFields, u"/");
    AddFields(Node(kTime), kTimeFields, u":");
    AddButton(strings::ClockSave, [this] { Save(); });
    AddButton(strings::Cancel, [this] { Close(); });
  }

 private:
  void AddFields(PageNode& row, std::span<const Field> fields, const char16_t* separator) {
    int left = 0;
    for (const Field& field : fields) {
      if (left != 0) {
        row.Append(kSeparator,
                   {left - kSeparatorWidth, kLabelHeight, kSeparatorWidth, kFieldHeight})
            .SetValue(separator);
      }
      row.Append(theme::kCaption, {left, 0, kFieldWidth, kLabelHeight}).SetText(field.label);
      row.Append(kField, {left, kLabelHeight, kFieldWidth, kFieldHeight})
          .SetFormat(ui::NumberFormat{
              .range = field.range,
              .display = engine::NumberDisplay::UnsignedDecimal,
              .typed_range = field.member ? std::optional(kTwoDigits) : std::nullopt})
          .SetValueSource(
              [this, &field] { return field.member ? time_.*field.member : time_.Year; })
          .On(ui::ChangeKind::AboutToEdit, [this](ui::ChangeEvent&) { live_ = false; })
          .OnNumber([this, &field](uint64_t value) { Store(field, value); });
      left += kFieldWidth + kSeparatorWidth;
    }
  }

  void Store(const Field& field, uint64_t value) {
    if (field.member) {
      const bool is_day = field.member == &efi::Time::Day;
      const uint64_t last =
          is_day ? engine::DaysInMonth(time_.Year, time_.Month) : field.range.maximum;
      if (value > last && field.past == Past::Zero) value = 0;
      time_.*field.member = static_cast<uint8_t>(std::clamp(value, field.range.minimum, last));
    } else {
      time_.Year = std::clamp<uint64_t>(value, kFirstYear, kLastYear);
    }
    time_.Day = std::min<int>(time_.Day, engine::DaysInMonth(time_.Year, time_.Month));
    Refresh();
  }

  void ReadClock() {
    efi::Time now{};
    if (IsOk(RuntimeServices().GetTime(&now, nullptr))) time_ = now;
  }

  void OnTick() override {
    if (!live_) return;
    ReadClock();
    Refresh();
  }

  void Save() {
    if (IsError(RuntimeServices().SetTime(&time_))) return ShowError(strings::ClockNotSet);
    Close();
  }

  // What a clock that cannot be read starts from.
  efi::Time time_{.Year = kFirstYear, .Month = 1, .Day = 1};
  bool live_ = true;
};

}  // namespace

void OpenDateTimePopup() { Open<DateTimePopup>(); }

}  // namespace setup
