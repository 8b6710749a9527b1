/*
 * Turns the events of a node tree into the virtual hooks of a screen, and looks after its focus.
 * Opening and closing are handed to the ScreenStack, which calls back into ComeToTop and LeaveTop.
 * These two work as a pair: LeaveTop remembers the focused node in covered_focus_, and ComeToTop
 * tries to give the focus back to it.
 */
#include "setup/screens/screen.h"

#include "setup/screens/screen_stack.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/theme.h"
#include "setup/tree/tooltip.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/runtime/loop/ui_loop.h"

namespace setup {
namespace {

constexpr int kPageTickMilliseconds = 1000;

}  // namespace

Screen::Screen(Kind kind, Layout layout)
    : kind_(kind),
      root_(MakeRef<PageNode>(kind == Kind::Popup ? theme::kOverlay : theme::kScreen,
                              theme::kWholeScreen)) {
  BuildLayout(*root_, layout);
  // Each handler holds a reference for the length of the call, since a hook may close the screen
  // and so drop the last other one.
  root_->OnTick(kPageTickMilliseconds, [this] { Ref<Screen>(this)->OnTick(); });
  root_->On(ui::ChangeKind::Back, [this](ui::ChangeEvent&) { Ref<Screen>(this)->DispatchBack(); });
  root_->On(ui::ChangeKind::Key, [this](ui::ChangeEvent&) { Ref<Screen>(this)->DispatchKey(); });
}

void Screen::Show(PageNode* focus) { Screens().ShowPageNode(*this, focus); }

void Screen::RunModal(PageNode* focus) {
  const Ref<Screen> keep_alive(this);
  Show(focus);
  ui::RunModalLoop([this] { return !IsOpen(); });
  // The loop also ends when setup is ending, with the screen still open. For a screen that is
  // already closed this does nothing.
  Close();
}

void Screen::Close() { Screens().Close(*this); }

bool Screen::IsOpen() const { return Screens().Holds(*this); }
bool Screen::IsTop() const { return Screens().TopScreen() == this; }
bool Screen::IsCurrent() const { return Screens().CurrentScreen() == this; }

void Screen::Refresh() {
  if (!IsOpen()) return;
  root_->RefreshPageNode();
  if (IsTop()) EnsureFocus();
}

PageNode* Screen::FocusedNode() const {
  PageNode* node = PageNode::Of(ui::FocusOrder().focused_view());
  return root_->Contains(node) ? node : covered_focus_.get();
}

void Screen::DispatchKey() {
  const KeyRecord key = ui::Inputs().last_key();
  const std::optional<textui::HotKey> hot_key = textui::FindHotKey(key);
  // Taken before OnKey, so that no screen can use up the screenshot key.
  if (hot_key == textui::HotKey::Screenshot) return ToolPages().TakeScreenshot();
  if (OnKey(key) || !hot_key) return;
  CommitPendingEdit();
  OnHotKey(*hot_key);
}

void Screen::DispatchBack() {
  CommitPendingEdit();
  if (!CloseInnerBox()) OnBack();
}

// What has been typed counts before a key leads elsewhere, as if the focus had left the field.
void Screen::CommitPendingEdit() {
  const PageNode* focused = FocusedNode();
  if (focused && focused->style().ItemKind() == ui::ItemType::Edit) {
    ui::SetFocus(focused->view());
  }
}

void Screen::ComeToTop(PageNode* focus) {
  // Held weakly because OnShow and the refresh run before it is used, and may remove the node.
  const Weak<PageNode> wanted = focus;
  OnShow();
  root_->RefreshPageNode();
  root_->view()->SetVisible(true);
  root_->view()->Raise();
  root_->SetOnTop(true);
  ui::Windows().SetDefaultKeyView(root_->view());

  // The first node that accepts the focus wins: the requested one, then the one remembered from
  // when the screen was covered.
  for (PageNode* candidate : {wanted.get(), covered_focus_.get()}) {
    if (candidate && candidate->Focus()) break;
  }
  covered_focus_ = nullptr;
  EnsureFocus();
}

void Screen::EnsureFocus() {
  const ui::View* focused = ui::FocusOrder().focused_view();
  // A focused view that has been disabled or hidden counts as no focus.
  if (!focused || !focused->focus().IsEnabled() || !focused->IsShown()) FocusByDefault();
}

void Screen::LeaveTop() {
  // Must come before ClearFocusLists, because FocusedNode asks the focus order which view has the
  // focus.
  covered_focus_ = FocusedNode();
  root_->SetOnTop(false);
  HideTooltip();
  ui::CancelPointerPress();
  ui::ClearFocusLists();
  OnHide();
}

}  // namespace setup
