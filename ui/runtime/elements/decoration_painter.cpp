/*
 * Paints a solid line, a solid band or a radial fade over the view, at the size and in the
 * foreground colour the view has at that moment. The orientation matters to the hairline alone.
 */
#include "ui/runtime/elements/decoration_painter.h"

#include "gfx/canvas.h"

namespace ui {

DecorationPainter::DecorationPainter(View& parent, DecorationStyle style, Orientation orientation)
    : Element(parent), style_(style), orientation_(orientation) {}

void DecorationPainter::Paint(gfx::Canvas& canvas) {
  const int width = view().width();
  const int height = view().height();
  const gfx::Colour colour = view().looks().foreground_colour();
  const gfx::Rect band{0, 0, width, height};
  // The centre lies at mid-height and the colour runs out to `outer` at `radius`. In a view 200
  // wide, FadeFromRight has centre 200 and radius 200, FadeFromCentre 100 and 100.
  const auto fade = [&](int centre_x, int radius, gfx::Colour outer) {
    canvas.FillRect(band, gfx::RadialGradient{gfx::ToPointF({centre_x, height / 2}),
                                              static_cast<float>(radius), colour, outer});
  };

  switch (style_) {
    case DecorationStyle::Hairline:
      // One pixel thick: a horizontal line in a 200 x 30 view fills rows 29 to 30, the end being
      // exclusive.
      return canvas.FillRect(orientation_ == Orientation::Horizontal
                                 ? gfx::Rect{0, height - 1, width, height}
                                 : gfx::Rect{width - 1, 0, width, height},
                             colour);
    case DecorationStyle::Band:
      return canvas.FillRect(band, colour);
    case DecorationStyle::FadeFromRight:
      return fade(width, width, gfx::kTransparent);
    case DecorationStyle::FadeFromLeft:
      return fade(0, width, gfx::WithAlpha(colour, 0));
    case DecorationStyle::FadeFromCentre:
      return fade(width / 2, width / 2, gfx::kTransparent);
  }
}

}  // namespace ui
