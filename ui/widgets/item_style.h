#pragma once

#include "gfx/colour.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/image_source.h"
#include "ui/widgets/visual_state.h"

namespace ui {

// What an item's attributes say of its looks, state by state. The item fills it in from its
// attributes; each kind of item reads what it paints with, and leaves the rest alone.
struct ItemStyle {
  PerState<gfx::Colour> text_colours;
  PerState<gfx::Colour> backgrounds;
  PerState<gfx::Colour> frame_colours;
  PerState<gfx::Colour> fill_colours;
  gfx::Colour marked_text_colour = gfx::kTransparent;
  PerState<ImageSource> images;
  PerState<ImageSource> icons;
  FontKey font;
  int text_size = 0;
  bool squeeze_text = false;
};

// How the pointer and the focus stand on an item: hot while it has the focus, hovered while the
// pointer is over it, marked while its view carries the focus order's mark.
struct ItemHighlight {
  bool hot = false;
  bool hovered = false;
  bool marked = false;
};

}  // namespace ui
