#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/mask.h"

namespace gfx {

class Typeface;

struct Glyph {
  Mask mask;        // Relative to the pen on the baseline.
  int advance = 0;  // Whole pixels.
  // How far hinting moved the glyph's edges, in 64ths of a pixel.
  int left_delta = 0;
  int right_delta = 0;
};

struct FontMetrics {
  float ascent = 0;  // Negative: above the baseline.
  float descent = 0;
  float leading = 0;
};

// A typeface at one pixel size. Cheap to copy; valid as long as the typeface.
class Font {
 public:
  Font(Typeface& typeface, int size) : typeface_(&typeface), size_(size) {}

  int Size() const { return size_; }
  FontMetrics Metrics() const;

  // Control characters are spaces. Valid until the typeface's cache is purged.
  const Glyph& GlyphOf(char32_t code_point) const;

  int Measure(std::u16string_view text) const;

 private:
  Typeface* typeface_;
  int size_;
};

// Walks along a line of text, glyph by glyph.
class Pen {
 public:
  explicit Pen(const Font& font) : font_(font) {}

  // Moves past the glyph and returns the x at which it is drawn.
  int Advance(char32_t code_point);
  int X() const { return x_; }

 private:
  Font font_;
  int x_ = 0;
  int previous_right_delta_ = 0;
};

// The code point at `position`, which moves past it. Only a whole surrogate pair is joined.
char32_t NextCodePoint(std::u16string_view text, size_t& position);

}  // namespace gfx
