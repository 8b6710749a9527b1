#pragma once

#include "platform/status.h"
#include "ui/runtime/elements/icon_element.h"
#include "ui/runtime/elements/tooltip_box.h"

namespace ui {

// The top of the tree. Its own view is the content view, on which pages and popups are built; the
// tooltip and the cursor are that view's siblings, so hit tests never find them.
class Desktop : public Element {
 public:
  static constexpr ClassTag kClassTag{"Desktop"};

  explicit Desktop(View& root);

  View& root_view() const { return *view().parent(); }
  View& ChildHost() const { return view(); }
  TooltipBox& tooltip() const { return tooltip_; }
  IconElement& cursor() const { return cursor_; }
  int width() const { return view().width(); }
  int height() const { return view().height(); }

 private:
  TooltipBox& tooltip_;
  IconElement& cursor_;
};

// Builds an empty desktop of the screen's size (see GraphicsScreen::Attach), with the cursor in the
// middle, and hands it to the window manager and the pointer handler. An earlier desktop is
// destroyed with everything on it. Fails when there is no memory for the screen bitmap.
Status CreateDesktop();
void DestroyDesktop();

// Null before CreateDesktop, and while a desktop is being destroyed.
Desktop* FindDesktop();
inline Desktop& ActiveDesktop() { return *FindDesktop(); }

}  // namespace ui
