#include "ui/widgets/containers/setup_page_container.h"

#include "ui/widgets/containers/horizontal_list_container.h"

namespace ui {

SetupPageContainer::SetupPageContainer(View& parent) : PageContainer(parent) {
  SetClassTag(kClassTag);
}

void SetupPageContainer::HandleNotify(Notify code) {
  if (code == Notify::Left || code == Notify::Right) return SteerToMenuStrip(ActionOf(code));
  if (IsTabStep(code)) return PassUp(code);
  if (code != Notify::HotOn) return;
  LinkAndMarkHotChild();
  ReportCurrentItem();
}

void SetupPageContainer::SteerToMenuStrip(ActionKind action) {
  // A strip that does not wrap hands Left back at its first tab.
  if (steering_) return;
  for (View& child : view().Children()) {
    if (!ElementAs<HorizontalListContainer>(&child)) continue;
    steering_ = true;
    child.OnKey(action);
    steering_ = false;
    return;
  }
}

void SetupPageContainer::ReportCurrentItem() {
  View* sub_page = view().focus().current_child();
  if (!ElementAs<PageContainer>(sub_page)) return;
  if (const SetupItem* item = ItemOf(&EndOfFocusChain(*sub_page))) {
    ReportAlways({.kind = ChangeKind::CurrentItemChanged, .current_item = item->owner_data()});
  }
}

}  // namespace ui
