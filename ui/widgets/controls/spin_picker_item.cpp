/*
 * Shows a date or time as text and, while open, as three fields to step through. Open copies the
 * stored time into fields_, Step changes that copy alone, and OnSetButton writes it back, so
 * closing in another way leaves the value as it was. The derived pickers map the three field
 * indices to parts of the time and give their ranges. Every way of closing ends in ClosePopup,
 * which undoes what Open and Unfold did.
 */
#include "ui/widgets/controls/spin_picker_item.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/calendar.h"
#include "platform/format.h"
#include "strings/textui.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/layouts/placement_layout.h"

namespace ui {
namespace {

constexpr int kSpinButtonHeight = 20;
constexpr int kTextButtonHeight = 28;
constexpr int kSetButtonWidth = 84;
constexpr int kCancelButtonWidth = 76;
// In characters: room for a four-digit year, or for two digits between two blanks.
constexpr size_t kLongestField = 4;

constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2100;
constexpr int kLastMonth = 12;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

struct ButtonImageIds {
  Attribute normal;
  Attribute hover;
  Attribute hot;

  // A record with none of the three ids changes nothing, so ApplyPickerAttribute can offer every
  // record to every button.
  void Apply(const AttributeRecord& record, ButtonItem& button) const {
    const ImageSource image = record.value.AsImage();
    if (record.id == normal) button.SetStateImage(VisualState::Normal, image);
    if (record.id == hover) button.SetStateImage(VisualState::Hover, image);
    if (record.id == hot) button.SetStateImage(VisualState::Hot, image);
  }
};

constexpr ButtonImageIds kUpImages{Attribute::UpImage, Attribute::UpHoverImage,
                                   Attribute::UpHotImage};
constexpr ButtonImageIds kDownImages{Attribute::DownImage, Attribute::DownHoverImage,
                                     Attribute::DownHotImage};
constexpr ButtonImageIds kSetImages{Attribute::SetImage, Attribute::SetHoverImage,
                                    Attribute::SetHotImage};
constexpr ButtonImageIds kCancelImages{Attribute::CancelImage, Attribute::CancelHoverImage,
                                       Attribute::CancelHotImage};

// The attributes that the Set and Cancel buttons share with the picker.
bool ConcernsTextButtons(const AttributeRecord& record) {
  switch (record.id) {
    case Attribute::TextColour:
    case Attribute::HotTextColour:
    case Attribute::DisabledTextColour:
    case Attribute::HoverTextColour:
    case Attribute::Background:
    case Attribute::Font:
    case Attribute::TextSize:
      return true;
    default:
      return false;
  }
}

}  // namespace

// BuildPopup comes last because it fills popup_ and hands it popup_layout_, which both have to
// exist by then.
SpinPickerItem::SpinPickerItem(View& parent, const char16_t* last_field_format,
                               gfx::Colour text_colour)
    : PopOverItem(parent),
      last_field_format_(last_field_format),
      text_(CreateText(content_view())),
      popup_(content_view().CreateChild()),
      popup_layout_(MakeRef<PlacementLayout>()) {
  MakeSingleLine(text_);
  text_.view().fitting().SetFitHeight(true);
  text_.view().SetVerticalAlignment(Alignment::Centre);
  text_.view().SetWidth(kDefaultTextWidth);
  text_.view().looks().SetForegroundColour(text_colour);
  BuildPopup();
}

// The flow layout turns this order into three columns above Set and Cancel.
void SpinPickerItem::BuildPopup() {
  popup_.SetVisible(false);
  popup_.SetLayout(popup_layout_);
  // The children are made row by row, so each kind has its own loop. The callback captures i by
  // value and so keeps stepping its own column after the loop has ended.
  for (size_t i = 0; i < kFieldCount; ++i) columns_[i].up = AddButton([this, i] { Step(i, true); });
  for (Column& column : columns_) column.field = AddField();
  for (size_t i = 0; i < kFieldCount; ++i)
    columns_[i].down = AddButton([this, i] { Step(i, false); });
  set_button_ = AddButton([this] { OnSetButton(); });
  cancel_button_ = AddButton([this] { OnCancelButton(); });
}

ButtonItem* SpinPickerItem::AddButton(std::function<void()> on_activate) {
  ButtonItem& button = Create<ButtonItem>(popup_);
  button.SetCallbackObject(std::move(on_activate));
  return &button;
}

TextElement* SpinPickerItem::AddField() {
  TextElement& field = CreateText(popup_);
  field.view().focus().SetEnabled(true);  // A screen takes the focus from a view that is not.
  MakeSingleLine(field);
  field.Style().horizontal_alignment = Alignment::Centre;
  popup_.NotifyChildAdded(field.view());
  return &field;
}

void SpinPickerItem::ApplyAttributes(AttributeList attributes) {
  PopOverItem::ApplyAttributes(attributes);
  // The records that the text buttons share are gathered first and then applied to each button in
  // one call.
  std::vector<AttributeRecord> shared;
  for (const AttributeRecord& record : attributes) {
    ApplyPickerAttribute(record);
    if (ConcernsTextButtons(record)) shared.push_back(record);
  }
  SetUpTextButton(*set_button_, shared, kSetButtonWidth);
  SetUpTextButton(*cancel_button_, shared, kCancelButtonWidth);
  ShowButtonLabels();

  // The fields take the font and background of the closed text, so both forms of the picker look
  // alike.
  for (TextElement* text : {&text_, columns_[0].field, columns_[1].field, columns_[2].field}) {
    ApplyFont(*text);
    text->view().looks().SetBackgroundColour(style().backgrounds.normal);
  }
  const LayoutParameters& layout = layout_parameters();
  popup_layout_->start = {ScaleX(layout.start_x), ScaleY(layout.start_y)};
  popup_layout_->gap = {ScaleX(layout.horizontal_gap), ScaleY(layout.vertical_gap)};
  // The layout's members were written directly, so the popup has to be told that its arrangement
  // is out of date.
  popup_.LayoutChanged();
}

void SpinPickerItem::ApplyPickerAttribute(const AttributeRecord& record) {
  const auto& [id, value] = record;
  if (id == Attribute::TextAlignment) text_.Style().horizontal_alignment = value.As<Alignment>();
  if (id == Attribute::TextX) text_.view().SetX(value.AsInt());
  if (id == Attribute::TextRightInset) text_.Style().left_offset = value.AsInt();
  if (id == Attribute::MinimumHeight) closed_height_ = value.AsInt();
  if (id == Attribute::ListFillColour) panel_.fill = value.AsColour();
  if (id == Attribute::ListFrameColour) panel_.frame = value.AsColour();
  kSetImages.Apply(record, *set_button_);
  kCancelImages.Apply(record, *cancel_button_);
  for (const Column& column : columns_) {
    kUpImages.Apply(record, *column.up);
    kDownImages.Apply(record, *column.down);
    if (id == Attribute::FieldHeight) column.field->view().SetHeight(value.AsInt());
    if (id != Attribute::FieldWidth) continue;
    // The width goes to the field and to both of its buttons, which keeps the column aligned. The
    // height of the buttons is fixed, and FieldHeight concerns the field alone.
    column.field->view().SetWidth(value.AsInt());
    column.up->view().SetSize(value.AsInt(), ScaleY(kSpinButtonHeight));
    column.down->view().SetSize(value.AsInt(), ScaleY(kSpinButtonHeight));
  }
}

// The label is centred, since its length depends on the language.
void SpinPickerItem::SetUpTextButton(ButtonItem& button, AttributeList shared, int width) {
  button.view().SetSize(ScaleX(width), ScaleY(kTextButtonHeight));
  button.ApplyAttributes(shared);
  TextElement& label = button.text_element();
  label.Style().squeeze = true;
  label.view().SetX(0);
  // Reads back the width set at the top, so the button must get its size before its label does.
  label.view().SetWidth(button.view().width());
  label.view().SetHorizontalAlignment(Alignment::Centre);
  label.view().SetVerticalAlignment(Alignment::Centre);
}

// In the language of the moment the popup opens.
void SpinPickerItem::ShowButtonLabels() {
  const std::pair<ButtonItem*, StringId> buttons[] = {{set_button_, strings::Set},
                                                      {cancel_button_, strings::Cancel}};
  for (const auto& [button, label] : buttons) {
    button->LayoutIconAndText(engine::GetText(label));
    button->UpdateAppearance();
  }
}

void SpinPickerItem::SetData(ItemValue value) {
  PopOverItem::SetData(std::move(value));
  const std::optional<Text> text = ValueToText(data(), value_type());
  // A value that cannot be shown as text leaves the old text standing.
  if (!text) return;
  text_.SetText(*text);
  // While open, the item is as tall as the popup and must stay so; Fold fits it to the text later.
  // The fields being edited are not touched by new data either.
  if (!IsOpen()) FitToText(text_, closed_height_);
}

void SpinPickerItem::SetItemState(ItemState state) {
  // A picker in any other state must not stay open. Closing comes first, so the popup is folded
  // and the focus is back on the item before the base class applies the new state.
  if (state != ItemState::Normal) ClosePopup();
  PopOverItem::SetItemState(state);
}

View* SpinPickerItem::ChildHost() { return &text_.view(); }

void SpinPickerItem::UpdateAppearance() {
  // The text is hidden while the picker is open, and MarkField colours the fields.
  if (IsOpen()) return;
  VisualState state = VisualState::Normal;
  // The calls below go from weakest to strongest, and the last one that applies wins. A state with
  // a transparent text colour is passed over: an item both hot and hovered without a hover colour
  // is shown as hot.
  const auto prefer = [&](bool applies, VisualState candidate) {
    if (applies && style().text_colours[candidate] != gfx::kTransparent) state = candidate;
  };
  prefer(highlight().hot, VisualState::Hot);
  prefer(highlight().hovered, VisualState::Hover);
  prefer(item_state() == ItemState::Disabled, VisualState::Disabled);
  ShowTextColour(text_.view(), state);
}

void SpinPickerItem::OnWidthChanged() {
  FitTextWidth(text_);
  popup_.SetWidth(content_view().width());
}

void SpinPickerItem::OnHeightChanged() {
  FitTextHeight(text_);
  popup_.SetHeight(content_view().height());
}

bool SpinPickerItem::HandleAction(ActionKind action) {
  // The handlers report to the owner, who may remove the item in answer. This holds the view until
  // the method returns.
  const KeepAlive keep_alive(view());
  if (IsOpen()) return HandleOpenAction(action);
  return action == ActionKind::Select ? Open() : PostNotification(action);
}

bool SpinPickerItem::HandleOpenAction(ActionKind action) {
  switch (action) {
    case ActionKind::Left:
      // The count is added before the modulo because the index is unsigned: from field 0, (0 + 3 -
      // 1) % 3 gives 2, the last field.
      MarkField((marked_field_ + kFieldCount - 1) % kFieldCount);
      return true;
    case ActionKind::Right:
      MarkField((marked_field_ + 1) % kFieldCount);
      return true;
    case ActionKind::Up:
    case ActionKind::Down:
      Step(marked_field_, action == ActionKind::Up);
      return true;
    case ActionKind::Select:
      OnSetButton();
      return true;
    case ActionKind::Escape:
      ClosePopup();
      return true;
    default:
      // A key that types nothing leads elsewhere: to another row, or to a hot key's screen.
      if (LastKeyChar() < u' ') ClosePopup();
      return false;
  }
}

// The focus only moves into the fields: the row keeps its highlight and its help text.
void SpinPickerItem::SetHotOff() {
  if (IsOpen()) {
    highlight().hot = false;
  } else {
    PopOverItem::SetHotOff();
  }
}

void SpinPickerItem::OnClick(const PointerEvent&) {
  if (!IsOpen() && view().focus().IsFocusable()) Open();
}

void SpinPickerItem::OnClickedAway(const PointerEvent& event) {
  // A click that hit no view, or one inside the picker, leaves it open.
  if (event.hit && !Holds(event.hit)) ClosePopup();
}

std::array<View*, SpinPickerItem::kFieldCount> SpinPickerItem::FieldViews() const {
  return {&columns_[0].field->view(), &columns_[1].field->view(), &columns_[2].field->view()};
}

bool SpinPickerItem::Open() {
  // False tells HandleAction's caller that the key did nothing here, as with data that holds no
  // time.
  if (!IsEnabled() || !data().AsTime()) return false;
  fields_ = ReadFields(*data().AsTime());
  BeginPopOver();
  // Reported after BeginPopOver but before anything unfolds. An owner that disables the item in
  // answer reaches ClosePopup through SetItemState, which needs IsOpen to be true by now; the
  // check below then stops the rest.
  ReportAlways({ChangeKind::PickerOpened});
  if (!IsOpen()) return true;  // The owner disabled the item.

  Unfold();
  for (size_t index = 0; index < kFieldCount; ++index) ShowField(index);
  // The fields are in the focus order just while the picker is open; ClosePopup takes them out
  // again.
  FocusOrder().InsertFocusItems(view(), FieldViews());
  MarkField(0);
  return true;
}

// Text and popup take turns: one is hidden whenever the other is shown. The item's own fill and
// frame are drawn only behind the open popup.
void SpinPickerItem::ShowPopup(bool shown) {
  text_.view().SetVisible(!shown);
  popup_.SetVisible(shown);
  view().looks().SetFillPass(shown);
  view().looks().SetFramePass(shown);
}

void SpinPickerItem::Unfold() {
  ShowButtonLabels();
  ShowPopup(true);
  View& view = this->view();
  view.SetHeight(popup_layout_->extent());

  // A row makes room for a picker that it lays out; a pinned one must keep itself on the page.
  const std::optional<gfx::Rect> page = PageBounds();
  if (!page || !view.fitting().IsExcludedFromLayout()) return;
  // An open picker whose bottom is at 620 on a page ending at 600 is lifted by 20; one ending at
  // 580 gives -20 and so stays put. The new height must be set before this, as the bottom depends
  // on it.
  lift_ = std::max(view.bounds().bottom - page->bottom, 0);
  view.SetY(view.y() - lift_);
}

void SpinPickerItem::Fold() {
  ShowPopup(false);
  // Takes back the lift and clears it, so that a later Fold without a lift moves nothing. That
  // also covers a picker closed before it unfolded.
  view().SetY(view().y() + std::exchange(lift_, 0));
  FitToText(text_, closed_height_);
}

void SpinPickerItem::MarkField(size_t index) {
  marked_field_ = index;
  View* marked = FieldViews()[index];
  // Goes through all the fields, so the one marked before loses its shadow and hot colour.
  for (View* field : FieldViews()) {
    field->looks().SetShadowPass(field == marked);
    ShowTextColour(*field, field == marked ? VisualState::Hot : VisualState::Normal);
  }
  SetFocus(marked);
}

void SpinPickerItem::Step(size_t index, bool up) {
  // The range is asked for at each step because it can depend on the other fields, as the days do
  // on month and year.
  const Range range = RangeOf(index, fields_);
  const int next = engine::StepWrapping(fields_[index], up, range.first, range.last);
  // The field may start outside its range: stepping the month from March to April leaves a day of
  // 31 as it is. The clamp brings the day back to between 1 and 30 at its own next step.
  fields_[index] = std::clamp(next, range.first, range.last);
  ShowField(index);
}

void SpinPickerItem::ShowField(size_t index) {
  // Month 7 becomes " 07 ", which just fits the limit below, and a year such as 2024 fills it
  // without blanks.
  const Text text = index + 1 == kFieldCount ? FormatWideString(last_field_format_, fields_[index])
                                             : FormatWideString(u" %02d ", fields_[index]);
  columns_[index].field->SetText(TextView(text).substr(0, kLongestField));
}

void SpinPickerItem::OnSetButton() {
  if (const efi::Time* stored = data().AsTime()) {
    // Starts from a copy of the stored time, so the parts that WriteFields does not set are kept:
    // a date picker leaves the hour alone, and a time picker the day.
    efi::Time time = *stored;
    WriteFields(fields_, time);
    PopOverItem::SetData(time);
    // Sent while the picker is still open, so the owner hears Select before PickerClosed, and a
    // SetData in answer does not refit the height early.
    ReportAlways({ChangeKind::Select, time});
  }
  ClosePopup();
}

void SpinPickerItem::OnCancelButton() {
  // Escape and a click elsewhere go straight to ClosePopup, so they report PickerClosed without a
  // Select.
  ReportAlways({ChangeKind::Select});
  ClosePopup();
}

void SpinPickerItem::ClosePopup() {
  // Makes a second call do nothing, for instance when the owner has already closed the picker in
  // answer to Select.
  if (!IsOpen()) return;
  // Clears the open flag first, so whatever the next steps trigger treats the item as closed. The
  // focus returns to the item before the fields leave the focus order, and the report comes last,
  // when all is back in place.
  EndPopOver();
  Fold();
  SetFocus(&view());
  FocusOrder().RemoveFocusItems(FieldViews());
  ReportAlways({ChangeKind::PickerClosed});
}

// Index 0 is the month, 1 the day and 2 the year. WriteFields and RangeOf must keep this order,
// and the year must stay last because ShowField prints the last field in a format of its own.
SpinPickerItem::Fields DatePickerItem::ReadFields(const efi::Time& time) const {
  return {time.Month, time.Day, time.Year};
}

void DatePickerItem::WriteFields(const Fields& fields, efi::Time& time) const {
  const auto [month, day, year] = fields;
  time.Month = month;
  time.Day = day;
  time.Year = year;
}

SpinPickerItem::Range DatePickerItem::RangeOf(size_t field, const Fields& fields) const {
  const auto [month, day, year] = fields;
  // The last day follows the month and year now in the fields: February 2024 gives 1 to 29,
  // February 2023 gives 1 to 28.
  const Range ranges[] = {
      {1, kLastMonth}, {1, engine::DaysInMonth(year, month)}, {kFirstYear, kLastYear}};
  return ranges[field];
}

SpinPickerItem::Fields TimePickerItem::ReadFields(const efi::Time& time) const {
  return {time.Hour, time.Minute, time.Second};
}

void TimePickerItem::WriteFields(const Fields& fields, efi::Time& time) const {
  const auto [hour, minute, second] = fields;
  time.Hour = hour;
  time.Minute = minute;
  time.Second = second;
}

SpinPickerItem::Range TimePickerItem::RangeOf(size_t field, const Fields&) const {
  // Hours run from 0 to 23; minutes and seconds share the limit of 59.
  return {0, field == 0 ? kLastHour : kLastMinute};
}

}  // namespace ui
