#include "ui/widgets/controls/drop_down_item.h"

#include <algorithm>

#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/controls/list_box_item.h"
#include "ui/widgets/option_text.h"

namespace ui {
namespace {

// Between the control and its list, when the list opens below it and when above.
constexpr int kListGap = 2;
constexpr int kListGapAbove = 6;
constexpr int kMarginsBesideText = 6;
constexpr int kMarginsAfterOpener = 3;

// The attributes that a drop-down shares with its list.
bool ConcernsList(const AttributeRecord& record) {
  switch (record.id) {
    case Attribute::Font:
    case Attribute::TextSize:
    case Attribute::DisabledTextColour:
    case Attribute::RowHeight:
    case Attribute::CornerRadius:
    case Attribute::Inset:
    case Attribute::ListFillColour:
    case Attribute::ListFrameColour:
    case Attribute::ShadowPass:
      return true;
    default:
      return record.id >= Attribute::ListTextColour &&
             record.id <= Attribute::RowHoverHotBackground;
  }
}

}  // namespace

DropDownItem::DropDownItem(View& parent)
    : PopOverItem(parent),
      text_(CreateText(content_view())),
      opener_(Create<ButtonItem>(content_view())),
      list_(Create<ListBoxItem>(view())),
      plain_{style().text_colours, style().fill_colours} {
  text_.Style().squeeze = true;
  text_.Style().horizontal_alignment = Alignment::Centre;
  content_view().looks().SetClipChildren(false);
  panel_.frame = gfx::kWhite;
  UpdateChrome();

  opener_.SetCallbackObject([this] { OnOpenerEvent(); });
  list_.SetChangeCallback([this](ItemOwner*, ChangeEvent& event) { OnListEvent(event); });
  list_.SetItemState(ItemState::Hidden);
}

void DropDownItem::ApplyAttributes(AttributeList attributes) {
  style().text_colours = plain_.text_colours;
  style().fill_colours = plain_.fill_colours;
  PopOverItem::ApplyAttributes(attributes);
  plain_.text_colours = style().text_colours;
  plain_.fill_colours = style().fill_colours;

  std::vector<AttributeRecord> list_attributes;
  for (const AttributeRecord& record : attributes) {
    ApplyDropDownAttribute(record);
    if (ConcernsList(record)) list_attributes.push_back(record);
  }
  list_.ApplyAttributes(list_attributes);
  for (VisualState state : kVisualStates) opener_.SetStateImage(state, style().images[state]);
  ApplyFont(text_);
  if (style().backgrounds.normal != gfx::kTransparent) {
    text_.view().looks().SetBackgroundColour(style().backgrounds.normal);
  }
  PlaceParts();
}

void DropDownItem::ApplyDropDownAttribute(const AttributeRecord& record) {
  const AttributeValue& value = record.value;
  switch (record.id) {
    case Attribute::TextAlignment:
      text_.Style().horizontal_alignment = value.As<Alignment>();
      break;
    case Attribute::TextX:
      text_.view().SetX(value.AsInt());
      break;
    case Attribute::TextRightInset:
      text_.Style().right_reserve = value.AsInt();
      break;
    case Attribute::MayOpenUpwards:
      may_open_upwards_ = value.AsBool();
      break;
    case Attribute::OpenerWidth:
      opener_.view().SetWidth(value.AsInt());
      break;
    case Attribute::OpenerHeight:
      opener_.view().SetHeight(value.AsInt());
      break;
    case Attribute::ShadowPass:
      plain_.shadow_pass = value.AsBool();
      break;
    case Attribute::FillPass:
      plain_.fill_pass = value.AsBool();
      break;
    default:
      break;
  }
}

void DropDownItem::OnWidthChanged() {
  FitContentWidth();
  PlaceParts();
}

void DropDownItem::OnHeightChanged() {
  FitContentHeight();
  PlaceParts();
}

void DropDownItem::PlaceParts() {
  const View& view = this->view();
  View& opener = opener_.view();
  View& text_view = text_.view();
  const int margin = view.placement().horizontal_margin();
  const int room = view.width() - opener.width();
  text_view.SetSize(std::max(room - kMarginsBesideText * margin - text_view.x(), 0),
                    std::max(view.height() - 2 * view.placement().vertical_margin(), 0));
  opener.SetPosition(room - kMarginsAfterOpener * margin,
                     (view.height() - opener.height()) / 2 - view.placement().vertical_margin());
  list_.view().SetWidth(view.width());
}

void DropDownItem::SetAttachment(ItemFormat format) {
  list_.SetAttachment(format);
  PopOverItem::SetAttachment(std::move(format));
  if (IsOpen()) PlaceList();
}

void DropDownItem::SetValueType(ValueType type) {
  PopOverItem::SetValueType(type);
  list_.SetValueType(type);
}

void DropDownItem::SetData(ItemValue value) {
  list_.SetData(value);
  PopOverItem::SetData(std::move(value));
  const bool is_index = value_type() == ValueType::OptionIndex;
  const uint64_t index = is_index ? data().AsNumber().value_or(0) : 0;
  const OptionList* options = std::get_if<OptionList>(&attachment());
  if (options && index < options->entries.size()) ShowChoice(*options, index);
}

void DropDownItem::ShowChoice(const OptionList& options, size_t index) {
  style().text_colours = plain_.text_colours;
  style().fill_colours = plain_.fill_colours;
  const TextView entry = options.entries[index];
  TextView text = options.value_text ? TextView(*options.value_text) : entry;

  const std::optional<MarkerEntry> marker = MarkerEntry::Find(options);
  marker_shown_ = marker && marker->shown && value_type() == ValueType::OptionIndex;
  if (marker && (marker_shown_ || index == CountRows(options))) text = marker->text;
  if (marker_shown_) {
    style().text_colours.normal = style().text_colours.hot = style().text_colours.hover =
        marker->colour;
    style().text_colours.hover_hot = marker->colour;
  } else if (const std::optional<ColouredEntry> coloured = ColouredEntry::Parse(entry)) {
    text = coloured->text;
    style().text_colours.normal = style().text_colours.hot = coloured->text_colour;
    style().text_colours.hover = style().text_colours.hover_hot = coloured->text_colour;
    style().fill_colours.normal = style().fill_colours.hot = style().fill_colours.hover_hot =
        coloured->background;
  }
  text_.SetText(text);
  UpdateChrome();
  UpdateAppearance();
}

// A marker looks like a plain text: no box and no opener.
void DropDownItem::UpdateChrome() {
  view().looks().SetFramePass(!marker_shown_);
  view().looks().SetShadowPass(plain_.shadow_pass && !marker_shown_);
  view().looks().SetFillPass(plain_.fill_pass && !marker_shown_);
  opener_.SetItemState(marker_shown_ ? ItemState::Hidden : item_state());
}

void DropDownItem::SetItemState(ItemState state) {
  if (state != ItemState::Normal) CloseList();
  PopOverItem::SetItemState(state);
  UpdateChrome();
}

View* DropDownItem::ChildHost() { return &text_.view(); }

void DropDownItem::UpdateAppearance() {
  // A state counts only when it has a text colour.
  const auto has_colour = [this](VisualState state) {
    return style().text_colours[state] != gfx::kTransparent;
  };
  const bool hovered = highlight().hovered && has_colour(VisualState::Hover);
  const VisualState state =
      ResolveVisualState(item_state() == ItemState::Disabled && has_colour(VisualState::Disabled),
                         hovered, highlight().hot && (hovered || has_colour(VisualState::Hot)));
  const bool falls_back = state == VisualState::HoverHot && !has_colour(state);
  ShowTextColour(text_.view(), falls_back ? VisualState::Hover : state);
  ShowPanelColours(state);
}

bool DropDownItem::HandleAction(ActionKind action) {
  if (IsOpen()) {
    if (action != ActionKind::Left && action != ActionKind::Right)
      return list_.HandleAction(action);
    CloseList();
    return true;
  }
  if (action == ActionKind::Plus || action == ActionKind::Minus) return list_.HandleAction(action);
  if (action != ActionKind::Select) return PostNotification(action);
  OpenList();
  return true;
}

void DropDownItem::SetHotOff() {
  PopOverItem::SetHotOff();
  CloseList();
}

void DropDownItem::OnClick(const PointerEvent&) {
  if (!IsEnabled()) return;
  IsOpen() ? CloseList() : OpenList();
}

// A click on the opener or in the list is dealt with where it lands.
void DropDownItem::OnClickedAway(const PointerEvent& event) {
  if (event.hit && !Holds(event.hit)) CloseList();
}

void DropDownItem::OnOpenerEvent() {
  if (IsOpen()) return CloseList();
  SetFocus(&view());
  OpenList();
}

void DropDownItem::OnListEvent(const ChangeEvent& event) {
  CloseList();
  if (event.kind == ChangeKind::Select) ReportAlways(event);
}

View& DropDownItem::OpenedView() const { return list_.view(); }

void DropDownItem::OpenList() {
  if (IsOpen() || list_.row_count() == 0) return;
  list_.SetFocusable(true);
  list_.ShowAtValue();
  PlaceList();
  BeginPopOver();
}

void DropDownItem::PlaceList() {
  const gfx::Rect control = view().bounds();
  const int height = list_.view().height();
  int top = control.bottom + ScaleY(kListGap);

  const std::optional<gfx::Rect> page = PageBounds();
  if (may_open_upwards_ && page && top + height > page->bottom) {
    // Without room above either, it covers the control rather than lose its first rows.
    top = std::max(control.top - ScaleY(kListGapAbove) - height, page->top);
  }
  list_.view().SetPosition(0, top - control.top);
}

void DropDownItem::CloseList() {
  if (!IsOpen()) return;
  list_.SetFocusable(false);
  list_.SetItemState(ItemState::Hidden);
  list_.SetData(data());  // '+' and '-' must not step from a row that was only looked at.
  EndPopOver();
}

}  // namespace ui
