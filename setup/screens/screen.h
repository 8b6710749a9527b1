#pragma once

#include "engine/textui/input/hot_keys.h"
#include "gfx/geometry.h"
#include "platform/protocols/key_code_input.h"
#include "setup/tree/layout.h"

namespace setup {

// What the exit actions tell the shared screens.
enum class SettingsEvent {
  CollectEdits,         // A save or the list of changes follows: put pending edits into the cache.
  SavedAndLeaving,      // Everything was saved and setup is about to end.
  SavedFromChangeList,  // The same, confirmed in "Save & reset". Follows SavedAndLeaving.
  ValuesReplaced,       // By a discard or by the user's defaults: drop pending edits.
  DefaultsLoaded,       // The same, by the optimized defaults.
};

// A tree of nodes that covers the display. The open screens form a stack, and only the top one has
// the keyboard, the pointer and the ticks. See docs/screens.md.
class Screen : public RefCounted {
 public:
  enum class Kind {
    Main,   // The bottom of the stack, the "current screen": showing one closes all others.
    Page,   // Opaque, over the current screen.
    Popup,  // What lies below shows through.
  };

  // Puts the screen on top, closing those above it, and refreshes it. The focus goes to `focus`,
  // else back to where it was, else to the default. The stack keeps the screen
  // alive while it is open.
  void Show(PageNode* focus = nullptr);
  // Shows it and returns once it has been closed, or setup is ending.
  void RunModal(PageNode* focus = nullptr);
  // Closes it, and any above it; the screen below is shown again.
  void Close();

  bool IsOpen() const;
  bool IsTop() const;
  bool IsCurrent() const;
  Kind kind() const { return kind_; }

  PageNode& root() const { return *root_; }
  // The key must be in the tree.
  PageNode& Node(NodeKey key) const { return *root_->FindPageNodeById(key); }

  // Brings every node up to date, and moves the focus on if its node can no longer have it.
  virtual void Refresh();

  // The on-screen keyboard is put away while a screen that says no is on top.
  virtual bool AllowsSoftKeyboard() const { return true; }
  // What the user may want to read while typing, such as a field's help: the on-screen keyboard
  // leaves it in sight where it can. Empty for none.
  virtual gfx::Rect ReadingArea() const { return {}; }
  // What the user must reach to be done with the screen, such as a box's buttons: the on-screen
  // keyboard leaves it in sight with the focused field where it can. Empty for none.
  virtual gfx::Rect ActionArea() const { return {}; }
  // Reaches shared screens only, open or not.
  virtual void OnSettingsEvent(SettingsEvent) {}

 protected:
  Screen(Kind kind, Layout layout);

  // Each time the screen comes to the top, before it is refreshed.
  virtual void OnShow() {}
  // Each time it leaves the top, covered or closed.
  virtual void OnHide() {}
  // Once a second while it is on top.
  virtual void OnTick() {}
  // Esc, first: true when it closed something that the screen shows inside itself, such as a card
  // that a button opened, and so goes no further.
  virtual bool CloseInnerBox() { return false; }
  // Esc, when nothing inside the screen took it.
  virtual void OnBack() { Close(); }
  // A key that no item took; true when it is used up. Otherwise it may be a hot key.
  virtual bool OnKey(const KeyRecord&) { return false; }
  // F12 never comes here: it takes a screenshot of every screen.
  virtual void OnHotKey(textui::HotKey) {}

  // Where the focus goes when it has nowhere else to be.
  virtual void FocusByDefault() { root_->Focus(); }

  // The node that has the focus, or had it when the screen was covered.
  PageNode* FocusedNode() const;

 private:
  friend class ScreenStack;

  void DispatchKey();
  void DispatchBack();
  void CommitPendingEdit();
  void EnsureFocus();
  void ComeToTop(PageNode* focus);
  void LeaveTop();

  Kind kind_;
  Ref<PageNode> root_;
  Weak<PageNode> covered_focus_;
};

}  // namespace setup
