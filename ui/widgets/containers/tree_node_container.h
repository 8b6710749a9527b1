#pragma once

#include "ui/widgets/containers/container_item.h"
#include "ui/widgets/layouts/tree_node_layout.h"

namespace ui {

// One node of a tree in a vertical list: a header row and, below it, its child nodes. Up and Down
// walk the open part of the tree, Left and Right close and open a node, and Enter or a click on the
// mark at the header's right end reports Select with 0. Gaining the focus reports Help, and losing
// it Help with kFocusLeft.
class TreeNodeContainer : public ContainerItem {
 public:
  static constexpr ClassTag kClassTag{"TreeNodeContainer"};
  static constexpr int kHeaderHeight = 23;
  // The value of the Help report when the focus leaves the node; without one it came in.
  static constexpr int kFocusLeft = 3;

  explicit TreeNodeContainer(View& parent);

  void Collapse() { SetExpanded(false); }
  void Expand() { SetExpanded(true); }
  bool IsExpanded() const { return expanded_; }

  View* ChildHost() override { return &host_; }
  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  // Also closes the node, and hides it when it lies inside another or is not enabled.
  void SetItemState(ItemState state) override;
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;
  void SetHotOn() override;
  void SetHotOff() override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  void OnWidthChanged() override { FitContent(); }
  void OnHeightChanged() override { FitContent(); }

 private:
  void ApplyNodeAttribute(const AttributeRecord& record);
  void FitContent();
  void SetExpanded(bool expanded);
  void AnswerBroadcast(Notify code);
  void Page(Direction direction);

  bool IsOpen() const { return collapsible_ && expanded_; }
  TreeNodeContainer* FindNeighbour(Direction direction) const;
  TreeNodeContainer* FindPrevious() const;
  TreeNodeContainer* FindNext() const;

  // The header's parts are views of their own, so that a node with a large subtree needs no large
  // surface.
  View& bar_;
  View& expander_;
  View& add_mark_;
  View& host_;
  TextElement& header_;
  TreeNodeLayout& layout_;

  ImageSource expanded_image_;
  ImageSource collapsed_image_;
  ImageSource add_mark_image_;
  ImageSource add_mark_hover_image_;
  bool collapsible_ = false;
  bool expanded_ = false;
  bool over_add_mark_ = false;
};

}  // namespace ui
