#include "ui/runtime/elements/desktop.h"

#include "platform/result.h"
#include "platform/singleton.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/pointer_handler.h"

namespace ui {
namespace {

struct CurrentDesktop {
  Weak<CDesktop> desktop;
};

}  // namespace

CDesktop::CDesktop(CWidget& root)
    : CUiElement(root), tooltip_(Create<CTooltipBox>(root)), cursor_(Create<CIconElement>(root)) {
  SetClassTag(kClassTag);
  GetView().SetSize(root.GetWidth(), root.GetHeight());
  cursor_.GetView().SetPosition(root.GetWidth() / 2, root.GetHeight() / 2);
}

Status CreateDesktop() {
  const auto root = MakeRef<CWidget>();
  root->SetSize(GetScreen().GetWidth(), GetScreen().GetHeight());
  RETURN_IF_ERROR(GetWindowManager().SetRootView(root));

  CDesktop& desktop = Create<CDesktop>(*root);
  Singleton<CurrentDesktop>().desktop = &desktop;
  GetWindowManager().SetCursorView(&desktop.GetCursor().GetView());
  GetPointerHandler().SetRootView(&desktop.GetContentView());
  return Status::Success;
}

void DestroyDesktop() { GetWindowManager().ReleaseRootView(); }

CDesktop* FindDesktop() { return Singleton<CurrentDesktop>().desktop; }

}  // namespace ui
