#include "ui/widgets/containers/setup_page_container.h"

#include "ui/widgets/containers/horizontal_list_container.h"

namespace ui {

COrvoSetupPageContainer::COrvoSetupPageContainer(CWidget& parent) : CPageContainer(parent) {
  SetClassTag(kClassTag);
}

void COrvoSetupPageContainer::HandleNotify(Notify code) {
  if (code == Notify::Left || code == Notify::Right) return SteerToMenuStrip(ActionOf(code));
  if (code == Notify::Tab) return PassUp(code);
  if (code != Notify::HotOn) return;
  LinkAndMarkHotChild();
  ReportCurrentItem();
}

void COrvoSetupPageContainer::SteerToMenuStrip(ActionKind action) {
  // A strip that does not wrap hands Left back at its first tab.
  if (steering_) return;
  for (CWidget& child : GetView().Children()) {
    if (!ElementAs<CHorizontalListContainer>(&child)) continue;
    steering_ = true;
    child.OnKey(action);
    steering_ = false;
    return;
  }
}

void COrvoSetupPageContainer::ReportCurrentItem() {
  CWidget* sub_page = GetView().GetCurrentChild();
  if (!ElementAs<CPageContainer>(sub_page)) return;
  if (const CSetupItem* item = ItemOf(&EndOfFocusChain(*sub_page))) {
    ReportAlways({.kind = ChangeKind::CurrentItemChanged, .current_item = item->GetOwnerData()});
  }
}

}  // namespace ui
