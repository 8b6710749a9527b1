#include "ui/widgets/containers/tree_node_container.h"

#include <algorithm>

#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/containers/vertical_list_container.h"
#include "ui/widgets/end_mark.h"

namespace ui {
namespace {

constexpr int kDefaultTextSize = 20;
constexpr int kExpanderZoneWidth = 20;
constexpr int kHeaderMiddle = TreeNodeContainer::kHeaderHeight / 2;
constexpr gfx::Colour kHotBar = 0x55ffffff;
constexpr gfx::Colour kHoverBar = 0x33ffffff;

void SetPresent(View& view, bool present) {
  view.focus().SetTakesPointerInput(present);
  view.fitting().SetExcludedFromLayout(!present);
  view.SetVisible(present);
}

// At its natural size, in the middle of the header's height. An unset image hides the view.
void ShowHeaderImage(View& view, const ImageSource& image) {
  const bool shown = image.ShowIn(view) && view.looks().image();
  view.SetVisible(shown);
  if (!shown) return;
  ResizeView(view, {view.looks().image()->Width(), view.looks().image()->Height()});
  MoveView(view, {view.x(), kHeaderMiddle - view.height() / 2});
}

// The first node that the focus can go to, from `view` along its siblings.
TreeNodeContainer* FindNode(const View* view, Direction direction) {
  while (view) {
    TreeNodeContainer* node = ElementAs<TreeNodeContainer>(view);
    if (node && node->IsEnabled() && view->height() != 0) return node;
    view = direction == Direction::Forward ? view->next_sibling() : view->previous_sibling();
  }
  return nullptr;
}

}  // namespace

TreeNodeContainer::TreeNodeContainer(View& parent)
    : ContainerItem(parent),
      bar_(content_view().CreateChild()),
      expander_(content_view().CreateChild()),
      add_mark_(content_view().CreateChild()),
      host_(content_view().CreateChild()),
      header_(Create<TextElement>(host_)),
      layout_(AttachLayout<TreeNodeLayout>(host_)) {
  SetClassTag(kClassTag);
  header_.Style().size = ScaleY(kDefaultTextSize);
  header_.Style().squeeze = true;
  header_.view().looks().SetForegroundColour(gfx::kWhite);
  header_.view().SetHeight(kHeaderHeight);
  Listen(host_, ViewChange::Layout, [this] { FitContent(); });
}

void TreeNodeContainer::ApplyAttributes(AttributeList attributes) {
  ContainerItem::ApplyAttributes(attributes);
  for (const AttributeRecord& record : attributes) ApplyNodeAttribute(record);
  ApplyFont(header_);
  layout_.indent = LayoutStart().x;
  layout_.top_offset = LayoutStart().y;
  layout_.spacing = LayoutGap().y;
  host_.LayoutChanged();
  FitContent();
  UpdateAppearance();
}

void TreeNodeContainer::ApplyNodeAttribute(const AttributeRecord& record) {
  View& header_view = header_.view();
  const AttributeValue& value = record.value;
  switch (record.id) {
    case Attribute::TextAlignment:
      header_.Style().horizontal_alignment = value.As<Alignment>();
      break;
    case Attribute::TextVerticalAlignment:
      header_.Style().vertical_alignment = value.As<Alignment>();
      break;
    case Attribute::TextX:
      header_.Style().left_offset = value.AsInt();
      break;
    case Attribute::FitBoth:
      header_view.fitting().SetFitToChildren(value.AsBool());
      break;
    case Attribute::Collapsible:
      collapsible_ = value.AsBool();
      break;
    case Attribute::ExpandedImage:
      expanded_image_ = value.AsImage();
      break;
    case Attribute::CollapsedImage:
      collapsed_image_ = value.AsImage();
      break;
    case Attribute::AddMarkImage:
      add_mark_image_ = value.AsImage();
      break;
    case Attribute::AddMarkHoverImage:
      add_mark_hover_image_ = value.AsImage();
      break;
    default:
      break;
  }
}

void TreeNodeContainer::FitContent() {
  const View& view = this->view();
  gfx::Point size = InnerSize();
  if (view.parent()) {
    size.x = std::max(view.parent()->width() - TreeNodeLayout::kLevelIndent, 0);
  }
  if (view.fitting().FitsHeight() || view.fitting().FitsToChildren())
    size.y = layout_.content_height();
  ResizeView(content_view(), size);
  ResizeView(host_, size);
  ResizeView(bar_, {size.x, kHeaderHeight});

  View& header_view = header_.view();
  if (header_view.fitting().FitsToChildren()) return;
  ResizeView(header_view,
             {std::max(size.x - header_view.x() - kEndMarkZoneWidth, 0), kHeaderHeight});
}

void TreeNodeContainer::SetData(ItemValue value) {
  ContainerItem::SetData(std::move(value));
  if (const std::optional<Text> text = ValueToText(data(), value_type())) {
    header_.SetText(*text);
  }
}

void TreeNodeContainer::SetItemState(ItemState state) {
  ContainerItem::SetItemState(state);
  SetPresent(view(), IsEnabled() && !FindEnclosing<TreeNodeContainer>(view()));
  expanded_ = false;
  UpdateAppearance();
}

void TreeNodeContainer::SetExpanded(bool expanded) {
  for (View& child : host_.Children()) {
    const SetupItem* item = ItemOf(&child);
    if (item && item->IsEnabled()) SetPresent(child, expanded);
  }
  expanded_ = expanded;
  UpdateAppearance();
}

void TreeNodeContainer::UpdateAppearance() {
  ContainerItem::UpdateAppearance();
  bar_.SetVisible(highlight().hot || highlight().hovered);
  bar_.looks().SetBackgroundColour(highlight().hot ? kHotBar : kHoverBar);
  ShowTextColour(header_.view(), CurrentVisualState());

  const ImageSource& expander = expanded_ ? expanded_image_ : collapsed_image_;
  ShowHeaderImage(expander_, collapsible_ ? expander : ImageSource{});

  const bool marked =
      highlight().hovered && add_mark_image_.IsSet() && add_mark_hover_image_.IsSet();
  const ImageSource& mark = over_add_mark_ ? add_mark_hover_image_ : add_mark_image_;
  ShowHeaderImage(add_mark_, marked ? mark : ImageSource{});
  MoveView(add_mark_, {EndMarkX(host_.width(), add_mark_.width()), add_mark_.y()});
}

bool TreeNodeContainer::HandleAction(ActionKind action) {
  switch (action) {
    case ActionKind::Left:
    case ActionKind::Right:
      if (!collapsible_) return PostNotification(action);
      SetExpanded(action == ActionKind::Right);
      return true;
    case ActionKind::Up:
    case ActionKind::Down:
      if (const TreeNodeContainer* node = FindNeighbour(*DirectionOf(action))) {
        SetFocus(&node->view());
      }
      return true;
    case ActionKind::PageUp:
    case ActionKind::PageDown:
      Page(action == ActionKind::PageUp ? Direction::Backward : Direction::Forward);
      return true;
    case ActionKind::Tab:
    case ActionKind::ShiftTab:
      return PostNotification(action);
    case ActionKind::Select:
      Report({ChangeKind::Select, 0});
      return true;
    default:
      return false;
  }
}

void TreeNodeContainer::HandleNotify(Notify code) {
  switch (code) {
    case Notify::Rearrange:
      return RestoreSiblingOrder();
    case Notify::Up:
    case Notify::Down:
      HandleAction(ActionOf(code));
      return;
    case Notify::ScrollIntoView:
    case Notify::Tab:
    case Notify::ShiftTab:
      return PassUp(code);
    case Notify::Collapse:
    case Notify::Expand:
      return AnswerBroadcast(code);
    case Notify::HotOn:
      return LinkHotChild();
    default:
      return;
  }
}

void TreeNodeContainer::AnswerBroadcast(Notify code) {
  const auto* list = FindEnclosing<VerticalListContainer>(view());
  if (!list) return;
  if (list->FirstVisibleRow() == &view()) view().FocusGained();
  SetExpanded(code == Notify::Expand);
}

// The focus goes node by node until the list has scrolled by its height, or as far as it can.
void TreeNodeContainer::Page(Direction direction) {
  const auto* list = FindEnclosing<VerticalListContainer>(view());
  if (!list) return;
  const auto room = [&] {
    return direction == Direction::Forward ? list->RoomBelow() : list->RoomAbove();
  };
  const int room_afterwards = std::max(room() - list->content_view().height(), 0);

  // The page buttons send the action to the top node of the branch that the focus was last in.
  Weak<TreeNodeContainer> node = ElementAs<TreeNodeContainer>(&EndOfFocusChain(view()));
  while (node && room() > room_afterwards) {
    node = node->FindNeighbour(direction);
    if (node) SetFocus(&node->view());
    FlushUpdateQueue();
  }
}

TreeNodeContainer* TreeNodeContainer::FindNeighbour(Direction direction) const {
  return direction == Direction::Forward ? FindNext() : FindPrevious();
}

TreeNodeContainer* TreeNodeContainer::FindPrevious() const {
  TreeNodeContainer* node = FindNode(view().previous_sibling(), Direction::Backward);
  if (!node) return FindEnclosing<TreeNodeContainer>(view());
  while (node->IsOpen()) {
    TreeNodeContainer* last = FindNode(node->host_.last_child(), Direction::Backward);
    if (!last) break;
    node = last;
  }
  return node;
}

TreeNodeContainer* TreeNodeContainer::FindNext() const {
  TreeNodeContainer* next = nullptr;
  if (IsOpen()) next = FindNode(host_.first_child(), Direction::Forward);
  for (const TreeNodeContainer* node = this; node && !next;
       node = FindEnclosing<TreeNodeContainer>(node->view())) {
    next = FindNode(node->view().next_sibling(), Direction::Forward);
  }
  return next;
}

void TreeNodeContainer::SetHotOn() {
  auto* list = FindEnclosing<VerticalListContainer>(view());
  // A broadcast lights the first node up without giving it the focus, so no loss puts it out.
  SetupItem* first = list ? ItemOf(list->FirstVisibleRow()) : nullptr;
  if (first && first != this && first->IsHot()) first->SetHotOff();

  view().focus().SetCurrentChild(nullptr);
  ContainerItem::SetHotOn();
  UpdateAppearance();
  Report({ChangeKind::Help});
  if (!list) return;

  const gfx::Rect window = list->content_view().bounds();
  const int top = view().placement().screen_y();
  const int distance = std::max(std::min(window.bottom - top - kHeaderHeight, 0), window.top - top);
  if (distance != 0) list->ScrollBy(distance);
}

void TreeNodeContainer::SetHotOff() {
  ContainerItem::SetHotOff();
  UpdateAppearance();
  Report({ChangeKind::Help, kFocusLeft});
}

void TreeNodeContainer::OnClick(const PointerEvent& event) {
  if (collapsible_ && event.x <= kExpanderZoneWidth) SetExpanded(!expanded_);
  if (IsClickOnEndMark({host_.width(), kHeaderHeight}, event)) Report({ChangeKind::Select, 0});
}

void TreeNodeContainer::OnPointerEnter(const PointerEvent& event) {
  const bool over_mark = IsHoverOnEndMark({host_.width(), kHeaderHeight}, event);
  if (!IsEnabled() || (highlight().hovered && over_mark == over_add_mark_)) return;
  over_add_mark_ = over_mark;
  SetActiveOn();
  UpdateAppearance();
}

void TreeNodeContainer::OnPointerLeave(const PointerEvent&) {
  over_add_mark_ = false;
  SetActiveOff();
  UpdateAppearance();
}

}  // namespace ui
