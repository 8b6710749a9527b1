/*
 * Lays out a text, fits its view to it and paints it. SetText stores the text, then fits the view
 * and asks for a redraw. Nothing of the layout is kept: Place works it out afresh for painting,
 * bounds and the truncation test, so all three agree with the current style and view size.
 */
#include "ui/runtime/elements/text_element.h"

#include "gfx/arithmetic.h"

namespace ui {
namespace {

constexpr int kFallbackSize = 12;
constexpr int kSqueezedPercent = 80;  // The smallest size of a squeezed text.
constexpr int kFittedHeightExtra = 4;
// What the shadow margin leaves beyond the shadow's offset and blur.
constexpr int kShadowInset = 2;

}  // namespace

TextElement::TextElement(View& parent) : Element(parent) {}

gfx::Font TextElement::font() const {
  return GetUiFont(style_.font, style_.size > 0 ? style_.size : kFallbackSize);
}

// Goes down one pixel at a time until the text fits or the limit is reached. From size 18 the
// limit is 14.4 rounded up, 15; at 15 the text may still be too wide, and the line mode's ellipsis
// deals with the rest.
gfx::Font TextElement::SqueezedFont(int width) const {
  gfx::Font font = this->font();
  const int smallest = gfx::Ceiling(font.Size() * kSqueezedPercent / 100.0f);
  while (font.Size() > smallest && font.Measure(text_.Display()) > width) {
    font = GetUiFont(style_.font, font.Size() - 1);
  }
  return font;
}

// Squeezing overrides `multi_line` and `word_break`.
LineMode TextElement::line_mode() const {
  if (style_.squeeze) return LineMode::OneLineWithEllipsis;
  if (style_.multi_line) return style_.word_break ? LineMode::WrapWords : LineMode::WrapCharacters;
  return style_.word_break ? LineMode::OneLineOfWords : LineMode::OneLineOfCharacters;
}

// A view 200 wide with padding 5 and reserve 20 leaves 170. `left_offset` is not taken off: it
// shifts the box without narrowing it.
int TextElement::BoxWidth(const View& view) const {
  return view.width() - 2 * style_.horizontal_padding - style_.right_reserve;
}

// Line spacing follows the squeezed size: at the default style, a text squeezed from 18 to 15 gets
// 15 x 1 + 4 = 19, not 22.
TextBox TextElement::LayOut(int width) const {
  const gfx::Font font = style_.squeeze ? SqueezedFont(width) : this->font();
  return TextBox(text_, font, line_mode(), width,
                 font.Size() * style_.line_spacing_multiplier + style_.line_spacing_addend);
}

void TextElement::SetText(TextView text) {
  // Only empty after empty is skipped. Clearing a shown text must go on, to refit the view and
  // remove the old pixels.
  if (text.empty() && source_.empty()) return;
  source_ = Text(text);
  text_ = ColouredText(source_);
  FitView();
  view().Redraw();
}

void TextElement::FitView() {
  View& view = this->view();
  const int shadow = view.looks().HasShadowPass() ? 2 * style_.shadow_margin : 0;
  const bool fits_both = view.fitting().FitsToChildren();
  if (fits_both || view.fitting().FitsHeight()) {
    // A view that fits both ways gets its own width from the text further down, so its lines are
    // wrapped at the parent's width instead.
    const View& frame = fits_both && view.parent() ? *view.parent() : view;
    view.SetHeight(static_cast<int>(LayOut(BoxWidth(frame)).Height()) +
                   2 * style_.vertical_padding + kFittedHeightExtra + shadow);
  }
  // The width flag counts only while the height flag is off, unless the view fits to its children.
  // The width is that of the whole text on one line.
  if (fits_both || (view.fitting().FitsWidth() && !view.fitting().FitsHeight())) {
    view.SetWidth(2 * style_.horizontal_padding + font().Measure(text_.Display()) -
                  style_.right_reserve + shadow);
  }
}

// The position returned is relative to the view; TextBounds adds the view's place on the screen.
TextElement::Placement TextElement::Place() const {
  const View& view = this->view();
  Placement placement{
      LayOut(BoxWidth(view)),
      gfx::ToPointF({style_.horizontal_padding + style_.left_offset, style_.vertical_padding})};

  // In a view 40 high with padding 2, a box of 20 leaves 16, so centring puts it at 2 + 8 = 10. A
  // box that is too high makes this negative, and centring then lets it stick out equally at both
  // ends.
  const float free_height = view.height() - 2 * style_.vertical_padding - placement.box.Height();
  if (style_.vertical_alignment == Alignment::Centre) placement.top_left.y += free_height / 2;
  if (style_.vertical_alignment == Alignment::End) placement.top_left.y += free_height;

  // A text of several lines is placed as a block, as if it stood in one line.
  const Alignment alignment = style_.horizontal_alignment;
  if (alignment == Alignment::Centre || alignment == Alignment::End) {
    const float width = placement.box.font().Measure(text_.Display());
    const float left =
        alignment == Alignment::Centre ? view.width() / 2 - width / 2 : view.width() - width;
    // In a view 200 wide, a text of 120 starts at 40 when centred and at 80 when aligned to the
    // end. A wider text would start left of the view, so the padded left edge is the limit.
    placement.top_left.x = std::max(placement.top_left.x, left);
  }
  return placement;
}

gfx::Rect TextElement::TextBounds() const {
  const auto [box, top_left] = Place();
  return gfx::Rect::FromSize(view().placement().screen_x() + gfx::Floor(top_left.x),
                             view().placement().screen_y() + gfx::Round(top_left.y), box.Width(),
                             gfx::Round(box.Height()));
}

bool TextElement::IsTruncated() const {
  if (!Place().box.HoldsWholeText()) return true;
  // Half of the spacing at either end of the block is blank.
  const int slack = gfx::Ceiling(style_.line_spacing_addend / 2);
  const gfx::Rect text = TextBounds();
  const gfx::Rect inked{text.left, text.top + slack, text.right, text.bottom - slack};
  // With the default addend of 4 the slack is 2, so a box 20 high centred in a view 16 high still
  // counts as fitting.
  return !inked.IsEmpty() && !view().bounds().Contains(inked);
}

void TextElement::Paint(gfx::Canvas& canvas) {
  if (text_.Display().empty()) return;
  const View& view = this->view();
  const auto [box, top_left] = Place();
  const int bottom = view.height() - style_.vertical_padding;

  if (view.looks().HasShadowPass()) {
    // The default margin of 4 gives 2, used both as displacement and as blur. The shadow is drawn
    // first, to lie under the text, and ignores colour escapes so that it keeps one colour.
    const int offset = style_.shadow_margin - kShadowInset;
    box.Draw(canvas, {top_left.x + offset, top_left.y + offset}, bottom + offset,
             {.colour = style_.shadow_colour, .blur = {offset}, .honour_escapes = false});
  }
  box.Draw(canvas, top_left, bottom,
           {.colour = view.looks().foreground_colour(),
            .blur = {style_.blur_radius, view.looks().blur_style()}});
}

}  // namespace ui
