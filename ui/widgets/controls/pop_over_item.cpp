/*
 * Holds page_idle false from BeginPopOver until EndPopOver, or until the destructor if the item
 * goes while still open, since otherwise the flag would stay false.
 */
#include "ui/widgets/controls/pop_over_item.h"

#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/item_context.h"
#include "ui/widgets/item_host_port.h"

namespace ui {

PopOverItem::~PopOverItem() {
  if (open_) Context().page_idle = true;
}

void PopOverItem::BeginPopOver() {
  open_ = true;
  Context().page_idle = false;
  view().Raise();
  if (View* row = EnclosingElementView(&view())) row->Raise();
  ItemHost().ShowPopOver(OpenedView());
}

void PopOverItem::EndPopOver() {
  open_ = false;
  ItemHost().HidePopOver(OpenedView());
  Context().page_idle = true;
  View* parent = view().parent();
  // Undoes the Raise of the item among its siblings, where the parent has a layout to give the
  // order.
  if (parent && parent->layout()) parent->layout()->ApplyChildOrder(*parent);
  view().PostNotify(Notify::Rearrange);
  view().PostNotify(Notify::DropDownClosed);
}

std::optional<gfx::Rect> PopOverItem::PageBounds() const {
  const View* page = EnclosingElementView(EnclosingElementView(&view()));
  if (!page) return std::nullopt;
  return page->bounds();
}

}  // namespace ui
