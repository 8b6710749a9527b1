#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/ref.h"
#include "platform/string_id.h"
#include "setup/tree/style.h"
#include "ui/runtime/time/timer_manager.h"
#include "ui/widgets/change_event.h"
#include "ui/widgets/setup_item.h"

namespace setup {

// Names a node within its screen: each screen has a plain enumeration of its own, from 1.
using NodeKey = int;
inline constexpr NodeKey kUnnamed = 0;

// One item of a screen, and what it shows and does. A screen is a tree of them.
//
// A node asks its sources for its value, format and state whenever it is refreshed, and hands its
// item only what has changed. So after any change it is right, and cheap, to refresh everything.
class PageNode : public RefCounted, public ui::ItemOwner {
 public:
  using Handler = std::function<void(ui::ChangeEvent&)>;

  explicit PageNode(const Style& style, Box box = {}, NodeKey key = kUnnamed);
  ~PageNode() override;

  NodeKey key() const { return key_; }
  const Style& style() const { return style_; }
  const Box& box() const { return box_; }

  // ---- The tree. A parent owns its children; a handler may remove any node, even its own.

  PageNode* parent() const { return parent_; }
  std::span<const Ref<PageNode>> children() const { return children_; }

  // The child gets its item with the next refresh.
  void AppendChildNode(Ref<PageNode> child);
  PageNode& Append(const Style& style, Box box = {}, NodeKey key = kUnnamed);
  void RemoveChildNode(PageNode& child);
  void RemoveChildren();

  // The first descendant, depth first; null when there is none.
  PageNode* FindPageNodeById(NodeKey key) const;
  // The node whose item holds `view`.
  static PageNode* Of(const ui::View* view);
  bool Contains(const PageNode* node) const;

  // ---- What it shows. A fixed value shows at once; a source is asked at each refresh.

  PageNode& SetText(StringId id);  // Follows the language.
  PageNode& SetValue(ui::ItemValue value);
  PageNode& SetValueSource(std::function<ui::ItemValue()> source);  // Empty keeps what is shown.
  PageNode& SetValueType(ui::ValueType type);                       // In place of the style's.
  PageNode& SetFormat(ui::ItemFormat format);
  PageNode& SetFormatSource(std::function<ui::ItemFormat()> source);
  PageNode& SetState(ui::ItemState state);
  PageNode& SetVisible(bool visible);
  PageNode& SetEnabled(bool enabled);
  PageNode& SetStateSource(std::function<ui::ItemState()> source);
  ui::ItemState state() const { return state_; }

  // Buttons, lists, fields and the like take the focus unless they are told otherwise.
  PageNode& SetFocusable(bool focusable);
  PageNode& SetBox(Box box);
  // Over the style's, in design pixels.
  PageNode& SetAttribute(ui::Attribute id, ui::AttributeValue value);

  // ---- What it does. Esc that a node has no handler for goes to its parent.

  PageNode& On(ui::ChangeKind kind, Handler handler);
  PageNode& OnActivate(std::function<void()> action);
  PageNode& OnNumber(std::function<void(uint64_t)> chosen);  // An index, a flag or a number.
  // Only while the node's screen is on top and no ancestor is hidden.
  PageNode& OnTick(int milliseconds, std::function<void()> tick);
  // Buttons only.
  PageNode& SetTooltip(StringId text);

  // ---- The item: null until the first refresh.

  ui::SetupItem* item() const { return item_; }
  ui::View* view() const;
  // The item as the class that the style names.
  template <typename Item>
  Item* ItemAs() const {
    return static_cast<Item*>(item());
  }

  // Makes the missing items of the subtree and brings all up to date. Hidden subtrees wait.
  void RefreshPageNode();
  void ReleaseNodeItems();

  // Focuses the node, or else the first one below it that can have the focus, and scrolls to it.
  bool Focus();

  // For the screen stack, on a root. Only the tree on top is in the focus list.
  void SetOnTop(bool on_top);

 protected:
  // Drops the children but leaves their items on show, lifeless, for as long as this node's own.
  void AbandonChildren();

 private:
  struct Subscription {
    ui::ChangeKind kind;
    Handler handler;
  };

  bool CreateNodeItem();
  void ApplyAttributes();
  void UpdateNodeItem();
  void ShowValue(ui::ItemValue value);
  void ShowState();
  void ForgetItems();
  void RegisterFocus(bool reachable);
  bool IsOnTop() const;
  bool IsParentReachable() const;
  void OnItemAction(ui::ChangeEvent& event);

  const Style& style_;
  Box box_;
  NodeKey key_;
  PageNode* parent_ = nullptr;
  std::vector<Ref<PageNode>> children_;

  std::vector<ui::AttributeRecord> attributes_;
  ui::ValueType value_type_;
  bool focusable_;
  bool on_top_ = false;
  std::function<ui::ItemValue()> value_source_;
  std::function<ui::ItemFormat()> format_source_;
  std::function<ui::ItemState()> state_source_;
  std::vector<Subscription> handlers_;
  ui::Timer timer_;

  Weak<ui::SetupItem> item_;
  ui::ItemState state_ = ui::ItemState::Normal;
  // The item may show something else than it was given: it is new, or the user has edited it.
  bool value_stale_ = true;
};

}  // namespace setup
