#pragma once

#include "ui/runtime/text/text_box.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/runtime/view/element.h"

namespace ui {

struct TextStyle {
  int size = 18;  // Pixels; 0 or less means 12.
  FontKey font;
  Alignment horizontal_alignment = Alignment::Start;
  Alignment vertical_alignment = Alignment::Centre;
  bool multi_line = true;
  bool word_break = true;
  // Keeps to one line: a text that is too wide gets a little smaller, then ends in an ellipsis.
  bool squeeze = false;
  // Baselines are size x multiplier + addend apart.
  float line_spacing_multiplier = 1;
  float line_spacing_addend = 4;

  int horizontal_padding = 0;
  int vertical_padding = 0;
  int left_offset = 0;    // Moves the box to the right.
  int right_reserve = 0;  // Kept free at the right end of the box.

  int blur_radius = 0;  // Blurs the text itself, in the view's blur style.
  // The drop shadow, drawn while the view's shadow pass is on.
  int shadow_margin = 4;
  gfx::Colour shadow_colour = gfx::kBlack;
};

// Shows a text in its view's foreground colour, which colour escapes in the text override.
class TextElement : public Element {
 public:
  explicit TextElement(View& parent);

  // A change takes effect with the next SetText or repaint.
  TextStyle& Style() { return style_; }
  gfx::Font font() const;

  // Copies the text, and sizes the view to it along the axes whose fit flags are set.
  void SetText(TextView text);
  // The same, but an unchanged text costs no layout and no repaint.
  void SetTextIfChanged(TextView text) {
    if (source_ != text) SetText(text);
  }
  const Text& text() const { return source_; }
  const Text& display_text() const { return text_.Display(); }  // Without the escapes.

  // Where on the screen the lines lie, before the view or anything else clips them.
  gfx::Rect TextBounds() const;
  // Whether the view is too small for some of the text.
  bool IsTruncated() const;

  void Paint(gfx::Canvas& canvas) override;
  TextElement* AsTextElement() override { return this; }

 private:
  struct Placement {
    TextBox box;
    gfx::PointF top_left;
  };

  LineMode line_mode() const;
  int BoxWidth(const View& view) const;
  gfx::Font SqueezedFont(int width) const;
  TextBox LayOut(int width) const;
  Placement Place() const;
  void FitView();

  TextStyle style_;
  Text source_;
  ColouredText text_;
};

}  // namespace ui
