/*
 * Keeps the open screens in order and hands the top place from one to another. A change of the top
 * runs in a fixed order: Deactivate tells the old screen to leave, the list is cut or extended,
 * and then the new screen becomes active and comes to the top. Close goes the same way by showing
 * the screen below.
 */
#include "setup/screens/screen_stack.h"

#include <algorithm>
#include <utility>

#include "setup/keyboard/soft_keyboard_host.h"
#include "ui/runtime/view/view.h"

namespace setup {

bool ScreenStack::Holds(const Screen& screen) const {
  return std::find(open_.begin(), open_.end(), &screen) != open_.end();
}

void ScreenStack::ShowPageNode(Screen& screen, PageNode* focus) {
  const Ref<Screen> shown(&screen);
  // A screen that is already active gets no OnHide or OnShow, just a refresh and perhaps a new
  // focus.
  if (active_ == &screen) {
    screen.Refresh();
    if (focus) focus->Focus();
    return;
  }
  Deactivate();

  const auto position = std::find(open_.begin(), open_.end(), shown);
  if (position != open_.end()) {
    // With A, B and C open, showing A finds position 0 and keeps one screen, so B and C are
    // closed.
    PopDownTo(position - open_.begin() + 1);
  } else {
    if (screen.kind() == Screen::Kind::Main) PopDownTo(0);
    open_.push_back(shown);
  }

  active_ = &screen;
  screen.ComeToTop(focus);
  HideCoveredScreens();
  SoftKeyboard().OnScreenShown(screen);
}

void ScreenStack::Close(Screen& screen) {
  const auto position = std::find(open_.begin(), open_.end(), &screen);
  if (position == open_.end()) return;
  if (position != open_.begin()) return ShowPageNode(**(position - 1), nullptr);
  Deactivate();
  PopDownTo(0);
}

void ScreenStack::ShowCurrentScreen() {
  if (Screen* current = CurrentScreen()) current->Show();
}

void ScreenStack::RefreshAllPageRoots() {
  // Walks a copy, since a refresh may open or close screens and so change open_.
  for (const Ref<Screen>& screen : std::vector(open_)) screen->Refresh();
}

void ScreenStack::Announce(SettingsEvent event) {
  for (const SharedScreen& shared : std::vector(shared_)) shared.screen->OnSettingsEvent(event);
}

void ScreenStack::DestroyAll() {
  Deactivate();
  PopDownTo(0);
  // Taken out first: a shared screen that ends may ask for the others.
  const std::vector<SharedScreen> shared = std::exchange(shared_, {});
}

void ScreenStack::AddShared(const char* kind, Ref<Screen> screen) {
  shared_.push_back({kind, std::move(screen)});
}

void ScreenStack::Deactivate() {
  const Ref<Screen> leaving(active_.get());
  // Cleared before LeaveTop, so that code run by OnHide finds no active screen.
  active_ = nullptr;
  if (leaving) leaving->LeaveTop();
}

void ScreenStack::PopDownTo(size_t count) {
  while (open_.size() > count) {
    const Ref<Screen> closed = open_.back();
    open_.pop_back();
    if (ui::View* view = closed->root().view()) view->SetVisible(false);
  }
}

void ScreenStack::HideCoveredScreens() {
  bool covered = false;
  for (auto screen = open_.rbegin(); screen != open_.rend(); ++screen) {
    if (ui::View* view = (*screen)->root().view()) view->SetVisible(!covered);
    // The first screen from the top that is no popup hides all below it. With a main screen, a
    // page and a popup open, the main screen is hidden.
    covered = covered || (*screen)->kind() != Screen::Kind::Popup;
  }
}

}  // namespace setup
