#include "ui/widgets/controls/pop_over_item.h"

#include "ui/widgets/containers/focus_search.h"
#include "ui/widgets/widget_context.h"

namespace ui {

CPopOverItem::~CPopOverItem() {
  if (open_) GetWidgetContext().page_idle = true;
}

void CPopOverItem::BeginPopOver() {
  open_ = true;
  GetWidgetContext().page_idle = false;
  GetView().Raise();
  if (CWidget* row = EnclosingElementView(&GetView())) row->Raise();
}

void CPopOverItem::EndPopOver() {
  open_ = false;
  GetWidgetContext().page_idle = true;
  CWidget* parent = GetView().GetParent();
  if (parent && parent->GetLayout()) parent->GetLayout()->ApplyChildOrder(*parent);
  GetView().PostNotify(Notify::Rearrange);
  GetView().PostNotify(Notify::DropDownClosed);
}

std::optional<gfx::Rect> CPopOverItem::GetPageBounds() const {
  const CWidget* page = EnclosingElementView(EnclosingElementView(&GetView()));
  if (!page) return std::nullopt;
  return page->GetBounds();
}

}  // namespace ui
