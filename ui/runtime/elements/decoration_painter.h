#pragma once

#include "ui/runtime/view/element.h"

namespace ui {

enum class DecorationStyle {
  Hairline = 0,  // Along the bottom or the right edge.
  Band = 1,      // Fills the view.
  FadeFromRight = 4,
  FadeFromLeft = 5,
  FadeFromCentre = 6,
};

enum class Orientation { Horizontal, Vertical };

// A line or a band in its view's foreground colour.
class DecorationPainter : public Element {
 public:
  DecorationPainter(View& parent, DecorationStyle style, Orientation orientation);

  void Paint(gfx::Canvas& canvas) override;

 private:
  DecorationStyle style_;
  Orientation orientation_;
};

}  // namespace ui
