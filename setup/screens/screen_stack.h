#pragma once

#include <vector>

#include "platform/singleton.h"
#include "setup/screens/screen.h"

namespace setup {

// The open screens, bottom first, and the shared ones, which live until setup ends.
class ScreenStack {
 public:
  // Null when nothing is open.
  Screen* TopScreen() const { return open_.empty() ? nullptr : open_.back().get(); }
  // The main screen in use: the advanced frame, the simple page or the front page.
  Screen* CurrentScreen() const { return open_.empty() ? nullptr : open_.front().get(); }
  bool Holds(const Screen& screen) const;

  // What Screen::Show and Screen::Close do.
  void ShowPageNode(Screen& screen, PageNode* focus);
  void Close(Screen& screen);
  // Closes everything that lies over the current screen.
  void ShowCurrentScreen();
  // Refreshes every open screen.
  void RefreshAllPageRoots();

  // The one screen of this class, made on first use.
  template <typename T>
  T& Shared() {
    if (T* made = FindShared<T>()) return *made;
    const Ref<T> screen = MakeRef<T>();
    AddShared(&kKindTag<T>, screen);
    return *screen;
  }

  // Null until it is made.
  template <typename T>
  T* FindShared() const {
    for (const SharedScreen& shared : shared_) {
      if (shared.kind == &kKindTag<T>) return static_cast<T*>(shared.screen.get());
    }
    return nullptr;
  }

  void Announce(SettingsEvent event);

  // At the end of setup.
  void DestroyAll();

 private:
  void AddShared(const char* kind, Ref<Screen> screen);
  void Deactivate();
  void PopDownTo(size_t count);
  void HideCoveredScreens();

  // One address for each class of shared screen, which tells them apart without run-time types.
  template <typename T>
  static constexpr char kKindTag = 0;
  struct SharedScreen {
    const char* kind;
    Ref<Screen> screen;
  };

  std::vector<Ref<Screen>> open_;
  std::vector<SharedScreen> shared_;
  Weak<Screen> active_;  // The top screen, except while the stack is being rearranged.
};

inline ScreenStack& Screens() { return Singleton<ScreenStack>(); }

// Makes a screen that lives until it is closed, and shows it.
template <typename T, typename... Arguments>
void Open(Arguments&&... arguments) {
  MakeRef<T>(std::forward<Arguments>(arguments)...)->Show();
}

}  // namespace setup
