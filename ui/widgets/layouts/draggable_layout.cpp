#include "ui/widgets/layouts/draggable_layout.h"

#include "ui/widgets/setup_item.h"

namespace ui {

void DraggableLayout::OnChildAdded(Widget& view, Widget& child) {
  if (SetupItem* item = ItemOf(&child)) {
    child.focus().SetTakesPointerInput(true);
    child.fitting().SetExcludedFromLayout(true);  // Its moves then cause no layout.
    item->SetDragMove(true);
    item->GetDragMover().SetObserver(this);
  }
  ChildArrayLayout::OnChildAdded(view, child);
}

void DraggableLayout::OnChildRemoved(Widget& view, Widget& child) {
  if (SetupItem* item = ItemOf(&child)) {
    item->GetDragMover().SetObserver(nullptr);
    item->GetDragMover().Release();
    item->SetDragMove(false);
    child.fitting().SetExcludedFromLayout(false);
    child.focus().SetTakesPointerInput(item->HasGesture());
  }
  ChildArrayLayout::OnChildRemoved(view, child);
}

}  // namespace ui
