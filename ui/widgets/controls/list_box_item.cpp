#include "ui/widgets/controls/list_box_item.h"

#include <algorithm>

#include "ui/runtime/elements/text_element.h"
#include "ui/widgets/containers/scroll_viewport.h"
#include "ui/widgets/controls/text_block_item.h"
#include "ui/widgets/layouts/stack_layout.h"
#include "ui/widgets/option_text.h"

namespace ui {
namespace {

constexpr int kSideBorder = 2;  // Left and right of the rows.
constexpr int kRowTextIndent = 10;
constexpr int kThumbRoom = 16;  // The rows would cover the scroll thumb.

struct ColourAttributes {
  VisualState state;
  std::optional<Attribute> list_text;
  std::optional<Attribute> list_background;
  Attribute row_text;
  Attribute row_background;
};

constexpr ColourAttributes kColourAttributes[] = {
    {VisualState::Normal, Attribute::ListTextColour, Attribute::ListBackground,
     Attribute::RowTextColour, Attribute::RowBackground},
    {VisualState::Hot, Attribute::ListHotTextColour, Attribute::ListHotBackground,
     Attribute::RowHotTextColour, Attribute::RowHotBackground},
    {VisualState::Hover, Attribute::ListHoverTextColour, Attribute::ListHoverBackground,
     Attribute::RowHoverTextColour, Attribute::RowHoverBackground},
    {VisualState::HoverHot, std::nullopt, std::nullopt, Attribute::RowHoverHotTextColour,
     Attribute::RowHoverHotBackground},
};

PerState<gfx::Colour> Overridden(PerState<gfx::Colour> colours,
                                 const PerState<gfx::Colour>& overrides) {
  for (VisualState state : kVisualStates) {
    if (overrides[state] != gfx::kTransparent) colours[state] = overrides[state];
  }
  return colours;
}

}  // namespace

ListBoxItem::ListBoxItem(View& parent)
    : SetupItem(parent),
      viewport_(Create<ScrollViewport>(content_view(), DragAxes::Vertical)),
      rows_view_(viewport_.content()) {
  rows_view_.SetLayout(MakeRef<StackLayout>());
  rows_view_.fitting().SetFitHeight(true);
  panel_.fill = gfx::kBlack;
  panel_.frame = gfx::kWhite;
  view().looks().SetShadowPass(true);
  view().looks().SetFramePass(true);
  view().looks().SetFillPass(true);
}

TextBlockItem* ListBoxItem::RowAt(size_t index) const {
  return !rows_are_stale_ && index < rows_.size() ? rows_[index] : nullptr;
}

void ListBoxItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  for (const AttributeRecord& record : attributes) ApplyListAttribute(record);
  OnWidthChanged();
  OnHeightChanged();
}

void ListBoxItem::ApplyListAttribute(const AttributeRecord& record) {
  const auto& [id, value] = record;
  if (id == Attribute::Height) fixed_height_ = value.AsInt();
  if (id == Attribute::RowHeight) row_height_ = value.AsInt();
  if (id == Attribute::ListFitsRows) fits_rows_ = value.AsBool();
  if (id == Attribute::CloseOnClickAway) close_on_click_away_ = value.AsBool();
  if (id == Attribute::ChooseOnSecondClick) choose_on_second_click_ = value.AsBool();
  if (id == Attribute::ListFillColour) panel_.fill = value.AsColour();
  if (id == Attribute::ListFrameColour) panel_.frame = value.AsColour();
  for (const ColourAttributes& ids : kColourAttributes) {
    if (id == ids.list_text) style().text_colours[ids.state] = value.AsColour();
    if (id == ids.list_background) style().backgrounds[ids.state] = value.AsColour();
    if (id == ids.row_text) row_text_colours_[ids.state] = value.AsColour();
    if (id == ids.row_background) row_backgrounds_[ids.state] = value.AsColour();
  }
}

void ListBoxItem::SetAttachment(ItemFormat format) {
  const OptionList* options = std::get_if<OptionList>(&format);
  if (!options) return;
  row_count_ = CountRows(*options);
  clicked_row_.reset();
  if (value_ >= row_count_) value_ = 0;
  if (selected_ >= row_count_) selected_ = value_;
  SetupItem::SetAttachment(std::move(format));

  // Most lists are those of drop-downs that are never opened.
  rows_are_stale_ = true;
  if (view().IsVisible()) UpdateRows();
}

void ListBoxItem::SetData(ItemValue value) {
  SetupItem::SetData(std::move(value));
  const std::optional<uint64_t> index = data().AsNumber();
  if (value_type() != ValueType::OptionIndex || !index || *index >= row_count_) return;
  value_ = selected_ = *index;
  if (hot_row_) ShowHotRow(RowAt(selected_));
  JumpToSelection();
}

void ListBoxItem::SetItemState(ItemState state) {
  SetupItem::SetItemState(state);
  if (state != ItemState::Hidden) UpdateRows();
}

void ListBoxItem::ShowAtValue() {
  StopScrolling();
  SetItemState(ItemState::Normal);
  selected_ = value_;
  ShowHotRow(RowAt(selected_));
  JumpToSelection();
}

void ListBoxItem::UpdateRows() {
  if (!rows_are_stale_) return;
  rows_are_stale_ = false;
  const bool had_hot_row = hot_row_ || highlight().hot;
  const bool resized = rows_.size() != row_count_;
  for (; rows_.size() > row_count_; rows_.pop_back()) rows_.back()->view().RemoveFromParent();
  if (resized) OnWidthChanged();
  while (rows_.size() < row_count_) AddRow();

  const OptionList& options = std::get<OptionList>(attachment());
  for (size_t index = 0; index < row_count_; ++index)
    FillRow(*rows_[index], options.entries[index]);
  rows_view_.FitToChildren();
  FitHeightToRows();
  if (resized) {
    StopScrolling();
    rows_view_.SetY(0);
  }
  if (had_hot_row) ShowHotRow(RowAt(selected_));
  JumpToSelection();
}

void ListBoxItem::AddRow() {
  TextBlockItem& row = Create<TextBlockItem>(rows_view_, rows_view_.width());
  row.SetCallbackObject([this, index = rows_.size()] { OnRowClicked(index); });
  row.SetValueType(ValueType::Text);
  TextElement& text = row.text_element();
  ApplyFont(text);
  text.Style().squeeze = true;
  text.Style().left_offset = kRowTextIndent;
  text.Style().right_reserve += kRowTextIndent;
  if (row_height_ != 0) {
    text.view().fitting().SetFitHeight(false);
    text.Style().vertical_alignment = Alignment::Centre;
    row.view().SetHeight(row_height_);
  }
  rows_.push_back(&row);
}

void ListBoxItem::FillRow(TextBlockItem& row, TextView entry) {
  PerState<gfx::Colour> text_colours = Overridden(style().text_colours, row_text_colours_);
  PerState<gfx::Colour> backgrounds = Overridden(style().backgrounds, row_backgrounds_);
  if (const std::optional<ColouredEntry> coloured = ColouredEntry::Parse(entry)) {
    entry = coloured->text;
    text_colours.normal = coloured->text_colour;
    backgrounds.normal = coloured->background;
  }
  row.SetColours(text_colours, backgrounds);
  // An entry without text must still be a row that can be seen and clicked.
  row.SetData(Text(entry.empty() ? u" " : entry));
}

void ListBoxItem::FitHeightToRows() {
  int height = fixed_height_;
  if (fits_rows_) {
    if (rows_.empty()) return;
    const View& last = rows_[std::min(rows_.size(), kVisibleRows) - 1]->view();
    height = last.y() + last.height();
  }
  view().SetHeight(height + kBorderHeight);
}

void ListBoxItem::OnWidthChanged() {
  FitContentWidth();
  const int border = panel_.inset + kSideBorder;
  const int width = std::max(content_view().width() - 2 * border, 0);
  viewport_.view().SetX(border);
  viewport_.view().SetWidth(width);
  const int row_width = width - (row_count_ > kVisibleRows ? kThumbRoom : 0);
  rows_view_.SetWidth(row_width);
  for (TextBlockItem* row : rows_) row->view().SetWidth(row_width);
}

void ListBoxItem::OnHeightChanged() {
  FitContentHeight();
  viewport_.view().SetY(kBorderHeight / 2);
  viewport_.view().SetHeight(std::max(content_view().height() - kBorderHeight, 0));
}

void ListBoxItem::SetHotOn() {
  SetupItem::SetHotOn();
  ShowHotRow(RowAt(selected_));
}

void ListBoxItem::SetHotOff() {
  SetupItem::SetHotOff();
  ShowHotRow(nullptr);
}

void ListBoxItem::OnClickedAway(const PointerEvent& event) {
  if (close_on_click_away_ && view().focus().IsFocusable() && !Holds(event.hit)) {
    ReportAlways({ChangeKind::Back});
  }
}

bool ListBoxItem::HandleAction(ActionKind action) {
  const KeepAlive keep_alive(view());
  clicked_row_.reset();
  switch (action) {
    case ActionKind::Up:
    case ActionKind::Down:
    case ActionKind::PageUp:
    case ActionKind::PageDown:
    case ActionKind::Home:
    case ActionKind::End:
      Navigate(action);
      return true;
    case ActionKind::Select:
      if (view().focus().IsFocusable()) Choose(selected_);
      return true;
    case ActionKind::Plus:
    case ActionKind::Minus:
      Step(action == ActionKind::Plus);
      return true;
    case ActionKind::Escape:
      Cancel();
      return true;
    case ActionKind::Tab:
    case ActionKind::ShiftTab:
      return PostNotification(action);
    default:
      return false;
  }
}

void ListBoxItem::Navigate(ActionKind action) {
  if (!RowAt(selected_)) return;
  const size_t last = row_count_ - 1;
  switch (action) {
    case ActionKind::Up:
      return Select(selected_ == 0 ? 0 : selected_ - 1);
    case ActionKind::Down:
      return Select(std::min(selected_ + 1, last));
    case ActionKind::PageUp:
      return PageUp();
    case ActionKind::PageDown:
      return PageDown();
    case ActionKind::Home:
      return Select(0);
    default:
      return Select(last);
  }
}

// Paging brings the first row that is out of view to the near edge, and selects the far one.
void ListBoxItem::PageUp() {
  for (size_t index = selected_ + 1; index-- > 0;) {
    if (OverhangOf(*rows_[index]) != Anchor::Start) continue;
    return Select(index - std::min(index, kVisibleRows - 1));
  }
}

void ListBoxItem::PageDown() {
  for (size_t index = selected_; index < row_count_; ++index) {
    if (OverhangOf(*rows_[index]) != Anchor::End) continue;
    return Select(std::min(index + kVisibleRows, row_count_) - 1);
  }
}

void ListBoxItem::Select(size_t index) {
  selected_ = index;
  TextBlockItem& row = *rows_[index];
  ShowHotRow(&row);
  // A scroll that is still on its way to another row would carry this one out of view.
  StopScrolling();
  if (const std::optional<Anchor> anchor = OverhangOf(row)) {
    AlignItemToAnchor(rows_view_, row.view(), viewport_.view(), 0, Axis::Vertical, *anchor);
  }
}

void ListBoxItem::StopScrolling() {
  viewport_.StopFling();
  StopAlignment();
}

void ListBoxItem::JumpToSelection() {
  const TextBlockItem* row = RowAt(selected_);
  if (const std::optional<Anchor> anchor = row ? OverhangOf(*row) : std::nullopt) {
    AlignItemToAnchorNow(rows_view_, row->view(), viewport_.view(), 0, *anchor);
  }
}

void ListBoxItem::ShowHotRow(TextBlockItem* row) {
  if (hot_row_) hot_row_->SetHotOff();
  hot_row_ = row;
  if (row) row->SetHotOn();
}

// The edge of the viewport that the row reaches beyond, if any.
std::optional<Anchor> ListBoxItem::OverhangOf(const TextBlockItem& row) const {
  const gfx::Rect bounds = row.view().bounds();
  const gfx::Rect window = viewport_.view().bounds();
  if (bounds.top < window.top) return Anchor::Start;
  if (bounds.bottom > window.bottom) return Anchor::End;
  return std::nullopt;
}

void ListBoxItem::Step(bool forwards) {
  if (row_count_ == 0) return;
  value_ = selected_ = (selected_ + (forwards ? 1 : row_count_ - 1)) % row_count_;
  Choose(selected_);
}

void ListBoxItem::OnRowClicked(size_t index) {
  if (!view().focus().IsFocusable()) return;
  if (!choose_on_second_click_ || std::exchange(clicked_row_, index) == index) {
    clicked_row_.reset();
    return Choose(index, ActionKind::MouseClick);
  }
  Select(index);
}

void ListBoxItem::Choose(size_t index, ActionKind cause) {
  if (index < row_count_)
    ReportAlways({.kind = ChangeKind::Select, .value = index, .action = cause});
}

void ListBoxItem::Cancel() {
  if (view().focus().IsFocusable()) ReportAlways(ChangeEvent::ForAction(ActionKind::Escape));
  selected_ = value_;
  ShowHotRow(RowAt(selected_));
}

}  // namespace ui
