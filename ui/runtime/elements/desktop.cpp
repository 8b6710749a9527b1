/*
 * Builds the tree's fixed top, with the content view, tooltip and cursor all directly under the
 * root, and registers it with the window manager and the pointer handler. A weak reference makes
 * the desktop findable without keeping it alive.
 */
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

CurrentDesktop& Current() { return Singleton<CurrentDesktop>(); }

}  // namespace

Desktop::Desktop(View& root)
    : Element(root), tooltip_(Create<TooltipBox>(root)), cursor_(Create<IconElement>(root)) {
  SetClassTag(kClassTag);
  view().SetSize(root.width(), root.height());
  cursor_.view().SetPosition(root.width() / 2, root.height() / 2);
}

Status CreateDesktop() {
  const auto root = MakeRef<View>();
  root->SetSize(TheGraphicsScreen().width(), TheGraphicsScreen().height());
  // This releases an earlier tree before the new desktop exists, so on failure no desktop is left,
  // neither old nor new.
  RETURN_IF_ERROR(Windows().SetRootView(root));

  Desktop& desktop = Create<Desktop>(*root);
  Current().desktop = &desktop;
  Windows().SetCursorView(&desktop.cursor().view());
  Pointer().SetRootView(&desktop.ChildHost());
  return Status::Success;
}

void DestroyDesktop() { Windows().ReleaseRootView(); }

Desktop* FindDesktop() { return Current().desktop; }

}  // namespace ui
