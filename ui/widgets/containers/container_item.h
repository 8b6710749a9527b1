#pragma once

#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/layouts/stack_layout.h"
#include "ui/widgets/setup_item.h"

namespace ui {

// Base of the items that hold other items. Each container on the way to the focused item keeps a
// link (its view's current child) to the next, so that navigation knows where it stands.
class ContainerItem : public SetupItem {
 public:
  void ApplyAttributes(AttributeList attributes) override;
  bool HandleAction(ActionKind) override { return false; }

 protected:
  explicit ContainerItem(View& parent);

  void PassUp(Notify code) { view().PostNotify(code); }
  // The answer to Notify::HotOn: links to the child that the code came through and passes it up.
  void LinkHotChild();
  void LinkAndMarkHotChild();
  // The answer to Notify::Rearrange: undoes a raise of this item among its siblings.
  void RestoreSiblingOrder();

  // Fits the content view to the item and stretches `host` over it.
  void FitHost(View& host);

  // The layout attributes, scaled to the screen.
  Stacking StackingAlong(Axis axis) const;
  gfx::Point LayoutStart() const;
  gfx::Point LayoutGap() const;

  // The pointer in this item's coordinates. An event's own are those of the child that got it
  // first.
  gfx::Point LocalPointer() const;
};

}  // namespace ui
