#pragma once

#include <vector>

#include "gfx/colour.h"
#include "gfx/geometry.h"
#include "gfx/text/font.h"
#include "ui/runtime/text/coloured_text.h"

namespace gfx {
class Canvas;
}

namespace ui {

enum class LineMode {
  OneLineOfWords,       // One line, ended at a word boundary.
  WrapWords,            // Many lines, broken between words and at line feeds.
  OneLineOfCharacters,  // One line, cut after the character that reaches the edge.
  WrapCharacters,       // Many lines, broken anywhere.
  OneLineWithEllipsis,  // One line, ended by an ellipsis when the text does not fit.
};

inline int MeasureTextWidth(TextView text, const gfx::Font& font) { return font.Measure(text); }

// Both give the number of code units of the next line: at least one character.
size_t CountFittingChars(TextView text, const gfx::Font& font, int width);
size_t BreakTextLine(TextView text, const gfx::Font& font, int width);

// Lays a text out in lines of a given width and draws them. The text must outlive the box.
class TextBox {
 public:
  TextBox(const ColouredText& text, const gfx::Font& font, LineMode mode, int width,
          float line_spacing);

  // The lines that would be drawn in a box of unlimited height.
  const std::vector<TextView>& Lines() const { return lines_; }
  float Height() const { return static_cast<float>(lines_.size()) * line_spacing_; }
  int Width() const;  // Of the widest line, without its trailing blanks.
  bool HoldsWholeText() const { return whole_; }
  const gfx::Font& font() const { return font_; }

  struct Style {
    gfx::Colour colour = gfx::kBlack;
    gfx::Blur blur;
    bool honour_escapes = true;
  };
  // Stops before a further line that would start at or below `bottom`.
  void Draw(gfx::Canvas& canvas, gfx::PointF top_left, int bottom, const Style& style) const;

 private:
  const ColouredText& text_;
  gfx::Font font_;
  float line_spacing_;
  std::vector<TextView> lines_;
  TextView ending_;  // Follows the last line.
  bool whole_ = true;
};

}  // namespace ui
