#include "ui/widgets/layouts/draggable_layout.h"

#include "ui/widgets/setup_item.h"

namespace ui {

void DraggableLayout::OnChildAdded(View& view, View& child) {
  if (SetupItem* item = ItemOf(&child)) {
    child.focus().SetTakesPointerInput(true);
    child.fitting().SetExcludedFromLayout(true);  // Its moves then cause no layout.
    item->SetDragMove(true);
    item->drag_mover().SetObserver(this);
  }
  ChildArrayLayout::OnChildAdded(view, child);
}

void DraggableLayout::OnChildRemoved(View& view, View& child) {
  if (SetupItem* item = ItemOf(&child)) {
    item->drag_mover().SetObserver(nullptr);
    item->drag_mover().Release();
    item->SetDragMove(false);
    child.fitting().SetExcludedFromLayout(false);
    child.focus().SetTakesPointerInput(item->HasGesture());
  }
  ChildArrayLayout::OnChildRemoved(view, child);
}

}  // namespace ui
