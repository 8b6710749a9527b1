/*
 * Keeps the tree of nodes that describes a page and ties each node to the item that shows it on
 * the screen. Nodes can exist without items: setters record what they are given, and act on the
 * item only if there is one. RefreshPageNode works from parent to child, makes missing items and
 * asks the sources for state, format and value. Events travel the other way, from the item through
 * its owner pointer to OnItemAction. Focus is registered only while the root is marked as on top.
 */
#include "setup/tree/page_node.h"

#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "setup/tree/tooltip.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/item_factory.h"

namespace setup {
namespace {

using ui::Attribute;
using ui::ChangeEvent;
using ui::ChangeKind;
using ui::ItemState;
using ui::ItemType;

bool TakesFocus(ItemType type) {
  constexpr ItemType kTypes[] = {ItemType::Button,     ItemType::Switch,   ItemType::ListBox,
                                 ItemType::Edit,       ItemType::DropDown, ItemType::LinkText,
                                 ItemType::Clock,      ItemType::Toggle,   ItemType::IconText,
                                 ItemType::DatePicker, ItemType::TreeNode, ItemType::TimePicker};
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void Relayout(ui::View& view) {
  if (ui::View* parent = view.parent()) parent->OnChildChanged(true);
}

}  // namespace

PageNode::PageNode(const Style& style, Box box, NodeKey key)
    : style_(style),
      box_(box),
      key_(key),
      value_type_(style.ValueKind()),
      focusable_(TakesFocus(style.ItemKind())) {}

// A child may outlive its parent if someone else holds a reference, so its link back is cleared.
PageNode::~PageNode() {
  ReleaseNodeItems();
  for (const Ref<PageNode>& child : children_) child->parent_ = nullptr;
}

// Only links the node. Its item is made when the tree is next refreshed.
void PageNode::AppendChildNode(Ref<PageNode> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

PageNode& PageNode::Append(const Style& style, Box box, NodeKey key) {
  AppendChildNode(MakeRef<PageNode>(style, box, key));
  return *children_.back();
}

// Erasing may drop the last reference, so the child must not be used afterwards unless the caller
// holds one.
void PageNode::RemoveChildNode(PageNode& child) {
  child.ReleaseNodeItems();
  child.parent_ = nullptr;
  std::erase(children_, &child);
}

void PageNode::RemoveChildren() {
  while (!children_.empty()) RemoveChildNode(*children_.back());
}

// Drops the items without detaching their views. Once ForgetItems has run, RemoveChildren finds no
// view to take from its parent.
void PageNode::AbandonChildren() {
  for (const Ref<PageNode>& child : children_) child->ForgetItems();
  RemoveChildren();
}

// Searches depth first below this node, not the node itself, and returns the first match. Nodes
// that share a key, such as unnamed ones, cannot be told apart this way.
PageNode* PageNode::FindPageNodeById(NodeKey key) const {
  for (const Ref<PageNode>& child : children_) {
    if (child->key_ == key) return child.get();
    if (PageNode* found = child->FindPageNodeById(key)) return found;
  }
  return nullptr;
}

PageNode* PageNode::Of(const ui::View* view) {
  for (; view; view = view->parent()) {
    // The inner parts of an item are items too, but nobody owns them.
    const ui::SetupItem* item = ui::ItemOf(view);
    if (item && item->owner_data()) return static_cast<PageNode*>(item->owner_data());
  }
  return nullptr;
}

// A node contains itself, and null is contained in nothing.
bool PageNode::Contains(const PageNode* node) const {
  while (node && node != this) node = node->parent_;
  return node == this;
}

// Keeps the id rather than the text, so a later refresh looks the string up again.
PageNode& PageNode::SetText(StringId id) {
  SetValueSource([id] { return ui::ItemValue(engine::GetText(id)); });
  UpdateNodeItem();
  return *this;
}

PageNode& PageNode::SetValue(ui::ItemValue value) {
  SetValueSource([value = std::move(value)] { return value; });
  UpdateNodeItem();
  return *this;
}

// Only stores the function. It runs at the next update, unlike SetText and SetValue, which update
// an existing item at once.
PageNode& PageNode::SetValueSource(std::function<ui::ItemValue()> source) {
  value_source_ = std::move(source);
  return *this;
}

PageNode& PageNode::SetValueType(ui::ValueType type) {
  value_type_ = type;
  // Makes the next update send the type, and the value again even if it is equal.
  value_stale_ = true;
  return *this;
}

PageNode& PageNode::SetFormat(ui::ItemFormat format) {
  SetFormatSource([format = std::move(format)] { return format; });
  UpdateNodeItem();
  return *this;
}

PageNode& PageNode::SetFormatSource(std::function<ui::ItemFormat()> source) {
  format_source_ = std::move(source);
  return *this;
}

PageNode& PageNode::SetState(ItemState state) {
  if (state == state_) return *this;
  state_ = state;
  // If the node has a state source, this refresh asks it, and its answer replaces the state just
  // set.
  if (item_) RefreshPageNode();
  return *this;
}

// Visibility and enabling share one state: showing a disabled node also enables it, and enabling a
// hidden one also shows it.
PageNode& PageNode::SetVisible(bool visible) {
  return SetState(visible ? ItemState::Normal : ItemState::Hidden);
}

PageNode& PageNode::SetEnabled(bool enabled) {
  return SetState(enabled ? ItemState::Normal : ItemState::Disabled);
}

PageNode& PageNode::SetStateSource(std::function<ItemState()> source) {
  state_source_ = std::move(source);
  return *this;
}

PageNode& PageNode::SetFocusable(bool focusable) {
  focusable_ = focusable;
  if (!item_) return *this;
  item_->SetFocusable(focusable);
  // A node that becomes focusable on a screen that is shown must be listed to take the focus, and
  // one that stops being focusable must not take it from a click on one of its parts.
  if (focusable && IsOnTop()) RegisterFocus(IsParentReachable());
  if (!focusable && ui::FocusOrder().ItemHolding(view()) == view()) {
    ui::AddFocusItem(*view(), false);
  }
  return *this;
}

PageNode& PageNode::SetBox(Box box) {
  if (box == box_) return *this;
  const Box old = std::exchange(box_, box);
  if (!item_) return *this;
  // A coordinate that stays may be one that a layout has taken over.
  ui::View& placed = *view();
  if (box.x != old.x) placed.SetX(ui::ScaleX(box.x));
  if (box.y != old.y) placed.SetY(ui::ScaleY(box.y));
  if (box.width != old.width) placed.SetWidth(ui::ScaleX(box.width));
  if (box.height != old.height) placed.SetHeight(ui::ScaleY(box.height));
  Relayout(placed);
  return *this;
}

PageNode& PageNode::SetAttribute(Attribute id, ui::AttributeValue value) {
  // One record per attribute, so that repeated calls replace the value and the list does not grow.
  std::erase_if(attributes_, [id](const ui::AttributeRecord& record) { return record.id == id; });
  attributes_.push_back({id, value});
  if (!item_) return *this;
  ApplyAttributes();
  value_stale_ = true;
  UpdateNodeItem();
  item_->UpdateAppearance();
  Relayout(*view());
  return *this;
}

// A node has one handler for each kind of event, and a later call replaces it. OnActivate and
// OnNumber both use Select, so only the last of them counts.
PageNode& PageNode::On(ChangeKind kind, Handler handler) {
  std::erase_if(handlers_, [kind](const Subscription& entry) { return entry.kind == kind; });
  handlers_.push_back({kind, std::move(handler)});
  return *this;
}

PageNode& PageNode::OnActivate(std::function<void()> action) {
  return On(ChangeKind::Select, [action = std::move(action)](ChangeEvent&) { action(); });
}

PageNode& PageNode::OnNumber(std::function<void(uint64_t)> chosen) {
  return On(ChangeKind::Select, [chosen = std::move(chosen)](ChangeEvent& event) {
    // A selection whose value is not a number is dropped, though the event still counts as
    // handled.
    if (const std::optional<uint64_t> number = event.value.AsNumber()) chosen(*number);
  });
}

PageNode& PageNode::OnTick(int milliseconds, std::function<void()> tick) {
  // The division drops the remainder, so the interval is rounded down to whole timer ticks.
  timer_ = ui::Timers().AddCallbackTimer(
      [this, tick = std::move(tick)] {
        const Ref<PageNode> keep_alive(this);
        // Ticks are skipped while another page is on top or an ancestor is hidden. The node's own
        // state is not tested, so a hidden node goes on ticking.
        if (IsOnTop() && IsParentReachable()) tick();
      },
      milliseconds / ui::TimerManager::kTickMilliseconds);
  return *this;
}

// Takes the node's handlers for PointerEntered and PointerLeft, replacing earlier ones.
PageNode& PageNode::SetTooltip(StringId text) {
  On(ChangeKind::PointerEntered, [text](ChangeEvent&) { ShowTooltip(engine::GetText(text)); });
  On(ChangeKind::PointerLeft, [](ChangeEvent&) { HideTooltip(); });
  return SetAttribute(Attribute::ReportHover, true);
}

ui::View* PageNode::view() const { return item_ ? &item_->view() : nullptr; }

void PageNode::RefreshPageNode() {
  // A source may call a driver, and the driver may have the page rebuilt.
  const Ref<PageNode> keep_alive(this);
  const bool is_new = !item_;
  if (is_new && !CreateNodeItem()) return;
  if (state_source_) state_ = state_source_();
  // Compares with the item rather than with the old state_, because SetState has already changed
  // state_ by the time it calls this.
  const bool state_changed = is_new || state_ != item_->item_state();

  // The sources of a hidden node are not asked, and its children are neither made nor refreshed
  // until it is shown.
  if (state_ != ItemState::Hidden) UpdateNodeItem();
  if (state_changed) ShowState();
  if (state_ == ItemState::Hidden) return;
  // Counts by index because a child's sources may change children_ during the loop, which would
  // invalidate an iterator.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshPageNode();
}

void PageNode::ReleaseNodeItems() {
  // Taken before ForgetItems, which clears item_. Detaching this one view is enough, since the
  // children's views were made inside it.
  const Ref<ui::View> released(view());
  ForgetItems();
  if (released) released->RemoveFromParent();
}

// Cuts nodes loose from their items, children first. With the owner pointer cleared, the change
// callback ignores events that still arrive.
void PageNode::ForgetItems() {
  for (const Ref<PageNode>& child : children_) child->ForgetItems();
  if (!item_) return;
  // A handler that is running may keep the item alive for a while.
  item_->SetOwnerData(nullptr);
  item_->SetFocusable(false);
  ui::View* const listed[] = {view()};
  if (focusable_) ui::FocusOrder().RemoveFocusItems(listed);
  item_ = nullptr;
}

// Returns whether the focus found a place. A node that takes no focus itself passes it to the
// first descendant that can, depth first, skipping hidden and disabled branches.
bool PageNode::Focus() {
  if (!item_ || state_ != ItemState::Normal) return false;
  if (focusable_) {
    ui::SetFocus(view());
    ui::FlushUpdateQueue();
    // Flushing may run handlers that drop this item. The focus was still given, so the answer is
    // true.
    if (!item_) return true;
    ui::SetCurrentHotView(view());
    view()->PostNotify(ui::Notify::ScrollIntoView);
    return true;
  }
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->Focus()) return true;
  }
  return false;
}

// Meant for the root, as IsOnTop reads only the root's flag. Clearing it leaves the registered
// focus items as they are.
void PageNode::SetOnTop(bool on_top) {
  on_top_ = on_top;
  if (on_top) RegisterFocus(true);
}

bool PageNode::CreateNodeItem() {
  // A child's item lives inside its parent's, so the parent has to be created first. Without a
  // parent node the desktop is the host.
  if (parent_ && !parent_->item_) return false;
  ui::View* host = parent_ ? parent_->item_->ChildHost() : &ui::ActiveDesktop().ChildHost();
  item_ = host ? ui::MakeItem(style_.ItemKind(), *host) : nullptr;
  if (!item_) return false;

  item_->SetOwnerData(this);
  item_->SetChangeCallback([](ui::ItemOwner* owner, ChangeEvent& event) {
    if (owner) static_cast<PageNode*>(owner)->OnItemAction(event);
  });
  ApplyAttributes();
  item_->SetFocusable(focusable_);
  // What lies on a button is its face: presses go through.
  if (parent_ && parent_->style_.ItemKind() == ItemType::Button) {
    view()->focus().SetTakesPointerInput(false);
  }
  // The new item holds nothing yet, so the first update must send type and value.
  value_stale_ = true;
  return true;
}

// Runs from the general to the particular: the style, then the node's own records, then the box.
void PageNode::ApplyAttributes() {
  std::vector<ui::AttributeRecord> list;
  style_.AppendAttributes(list);
  list.insert(list.end(), attributes_.begin(), attributes_.end());
  list.insert(list.end(), {{Attribute::X, box_.x}, {Attribute::Y, box_.y}});
  // A size of 0 means unspecified and is left out, so that a size from the style, such as the
  // height of kButton, remains.
  if (box_.width) list.push_back({Attribute::Width, box_.width});
  if (box_.height) list.push_back({Attribute::Height, box_.height});
  item_->ApplyAttributes(ui::ScaleToScreen(list));
}

void PageNode::UpdateNodeItem() {
  if (!item_) return;
  // The format goes first, because an option index has meaning only within its list. A changed
  // list makes the value stale: index 1 may now name another entry and is sent again although the
  // number is the same.
  if (format_source_) {
    ui::ItemFormat format = format_source_();
    if (format != item_->attachment()) {
      item_->SetAttachment(std::move(format));
      value_stale_ = true;
    }
  }
  if (value_stale_) item_->SetValueType(value_type_);
  if (value_source_) ShowValue(value_source_());
  value_stale_ = false;
}

void PageNode::ShowValue(ui::ItemValue value) {
  // An empty value leaves what the item shows. An equal one is skipped unless something has marked
  // it stale.
  if (value.IsEmpty() || (!value_stale_ && value == item_->data())) return;
  const int beside = style_.WidthBesideText();
  if (beside && value.AsText()) {
    SetBox({box_.x, box_.y, MeasureWidth(*value.AsText(), style_) + beside, box_.height});
  }
  item_->SetData(std::move(value));
}

void PageNode::ShowState() {
  item_->SetItemState(state_);
  item_->UpdateAppearance();
  Relayout(*view());
  if (IsOnTop()) RegisterFocus(IsParentReachable());
}

// Registers a node before its children, so the focus order follows the order of the tree. Hidden
// and disabled nodes are registered too, as unreachable. A hidden parent makes its descendants
// unreachable, but a disabled one does not.
void PageNode::RegisterFocus(bool reachable) {
  if (!item_) return;
  if (focusable_) ui::AddFocusItem(*view(), reachable && state_ == ItemState::Normal);
  for (const Ref<PageNode>& child : children_) {
    child->RegisterFocus(reachable && state_ != ItemState::Hidden);
  }
}

bool PageNode::IsOnTop() const { return parent_ ? parent_->IsOnTop() : on_top_; }

// Looks only at the ancestors; RegisterFocus tests the node's own state.
bool PageNode::IsParentReachable() const {
  return !parent_ || (parent_->state_ != ItemState::Hidden && parent_->IsParentReachable());
}

void PageNode::OnItemAction(ChangeEvent& event) {
  const Ref<PageNode> keep_alive(this);
  // The selection may have changed what the item shows, so the next update sends the source's
  // value even if it seems unchanged. That is how a refused choice is put back.
  if (event.kind == ChangeKind::Select) value_stale_ = true;
  for (const Subscription& entry : handlers_) {
    if (entry.kind != event.kind) continue;
    event.handled = true;
    const Handler handler = entry.handler;  // It may replace itself.
    return handler(event);
  }
  // Back climbs until an ancestor has a handler for it. Other events without a handler end here,
  // not marked as handled.
  if (event.kind == ChangeKind::Back && parent_) parent_->OnItemAction(event);
}

}  // namespace setup
