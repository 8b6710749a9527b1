#include "ui/widgets/controls/clock_item.h"

#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "engine/core/values/calendar.h"
#include "platform/services.h"
#include "strings/textui.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"

namespace ui {
namespace {

// The date and the week-day form a column, the time stands to its right, and then comes the button.
constexpr int kSmallTextSize = 12;
constexpr int kColumnWidth = 70;
constexpr int kColumnLineHeight = 15;
constexpr int kDateDrop = 4;
constexpr int kTimeTextSize = 32;
constexpr int kTimeWidth = 82;
constexpr int kTimeHeight = 36;
constexpr int kTimeRise = 2;
constexpr int kButtonSize = 18;

constexpr uint32_t kReadingPeriodTicks = 1;
constexpr StringId kWeekDays[] = {strings::Sunday,    strings::Monday,   strings::Tuesday,
                                  strings::Wednesday, strings::Thursday, strings::Friday,
                                  strings::Saturday};

void Place(TextElement& text, int x, int centre_y, int width, int height) {
  text.view().SetSize(ScaleX(width), ScaleY(height));
  text.view().SetPosition(ScaleX(x), centre_y - ScaleY(height) / 2);
}

}  // namespace

ClockItem::ClockItem(View& parent)
    : ControlItem(parent),
      edit_button_(Create<ButtonItem>(content_view())),
      date_(CreateLine(kSmallTextSize)),
      time_(CreateLine(kTimeTextSize)),
      week_day_(CreateLine(kSmallTextSize)),
      timer_(Timers().AddCallbackTimer([this] { ReadClock(); }, kReadingPeriodTicks)) {
  SetFocusable(true);
  edit_button_.view().SetSize(ScaleX(kButtonSize), ScaleY(kButtonSize));
  edit_button_.view().SetX(ScaleX(kColumnWidth + kTimeWidth));
  edit_button_.SetCallbackObject([this] { Activate(); });
}

TextElement& ClockItem::CreateLine(int size) {
  TextElement& text = Create<TextElement>(content_view());
  MakeSingleLine(text);
  text.Style().squeeze = true;
  text.Style().size = ScaleY(size);
  text.view().looks().SetForegroundColour(gfx::kWhite);
  return text;
}

void ClockItem::ApplyAttributes(AttributeList attributes) {
  ControlItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::Icon || id == Attribute::HotIcon || id == Attribute::DisabledIcon) {
      value.AsImage().ShowIn(edit_button_.view());
    }
  }
  for (TextElement* text : {&date_, &time_, &week_day_}) text->Style().font = style().font;
  ReadClock();
  PlaceTexts();
}

void ClockItem::PlaceTexts() {
  const int height = view().height();
  Place(date_, 0, height / 4 + ScaleY(kDateDrop), kColumnWidth, kColumnLineHeight);
  Place(week_day_, 0, height / 4 + height / 2, kColumnWidth, kColumnLineHeight);
  Place(time_, kColumnWidth, height / 2 - ScaleY(kTimeRise), kTimeWidth, kTimeHeight);
}

// Most readings change nothing, and then cost no repaint.
void ClockItem::ReadClock() {
  efi::Time now{};
  if (IsError(RuntimeServices().GetTime(&now, nullptr))) return;
  date_.SetTextIfChanged(*ValueToText(now, ValueType::Date));
  time_.SetTextIfChanged(*ValueToText(now, ValueType::ShortTime));
  ShowWeekDay(engine::DayOfWeek(now.Year, now.Month, now.Day));
}

void ClockItem::ShowWeekDay(int day) {
  std::string language = engine::CurrentLanguage();
  if (day == shown_week_day_ && language == week_day_language_) return;
  shown_week_day_ = day;
  week_day_language_ = std::move(language);
  week_day_.SetTextIfChanged(engine::GetText(kWeekDays[day]));
}

void ClockItem::SetItemState(ItemState state) {
  ControlItem::SetItemState(state);
  edit_button_.SetItemState(state);
}

View* ClockItem::ChildHost() { return &date_.view(); }

void ClockItem::UpdateAppearance() {
  const VisualState state =
      ResolveVisualState(false, highlight().hovered, highlight().hot && !highlight().hovered);
  for (TextElement* text : {&date_, &time_, &week_day_}) ShowTextColour(text->view(), state);
}

void ClockItem::OnClick(const PointerEvent&) {
  if (IsEnabled()) Activate();
}

}  // namespace ui
