#include "ui/widgets/controls/pop_over_item.h"

#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/item_context.h"

namespace ui {

PopOverItem::~PopOverItem() {
  if (open_) Context().page_idle = true;
}

void PopOverItem::BeginPopOver() {
  open_ = true;
  Context().page_idle = false;
  GetView().Raise();
  if (Widget* row = EnclosingElementView(&GetView())) row->Raise();
}

void PopOverItem::EndPopOver() {
  open_ = false;
  Context().page_idle = true;
  Widget* parent = GetView().GetParent();
  if (parent && parent->GetLayout()) parent->GetLayout()->ApplyChildOrder(*parent);
  GetView().PostNotify(Notify::Rearrange);
  GetView().PostNotify(Notify::DropDownClosed);
}

std::optional<gfx::Rect> PopOverItem::GetPageBounds() const {
  const Widget* page = EnclosingElementView(EnclosingElementView(&GetView()));
  if (!page) return std::nullopt;
  return page->GetBounds();
}

}  // namespace ui
