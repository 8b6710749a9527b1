#include "ui/runtime/elements/desktop.h"

#include "platform/result.h"
#include "platform/singleton.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/pointer_handler.h"

namespace ui {
namespace {

struct CurrentDesktop {
  Weak<Desktop> desktop;
};

}  // namespace

Desktop::Desktop(Widget& root)
    : UiElement(root), tooltip_(Create<TooltipBox>(root)), cursor_(Create<IconElement>(root)) {
  SetClassTag(kClassTag);
  GetView().SetSize(root.GetWidth(), root.GetHeight());
  cursor_.GetView().SetPosition(root.GetWidth() / 2, root.GetHeight() / 2);
}

Status CreateDesktop() {
  const auto root = MakeRef<Widget>();
  root->SetSize(GetScreen().GetWidth(), GetScreen().GetHeight());
  RETURN_IF_ERROR(GetWindowManager().SetRootView(root));

  Desktop& desktop = Create<Desktop>(*root);
  Singleton<CurrentDesktop>().desktop = &desktop;
  GetWindowManager().SetCursorView(&desktop.GetCursor().GetView());
  GetPointerHandler().SetRootView(&desktop.ChildHost());
  return Status::Success;
}

void DestroyDesktop() { GetWindowManager().ReleaseRootView(); }

Desktop* FindDesktop() { return Singleton<CurrentDesktop>().desktop; }

}  // namespace ui
