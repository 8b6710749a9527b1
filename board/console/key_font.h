// The glyphs of the on-screen keyboard's labels: setup's face, rendered when the board is built,
// since the board draws without the driver's text engine.
#pragma once

#include <span>
#include <vector>

#include "platform/bytes.h"
#include "platform/efi/graphics_output.h"
#include "platform/text.h"

namespace board {

class KeyFont {
 public:
  // The board's own font, from the image; empty when its data is damaged.
  static KeyFont Board();

  // A font with no glyphs for data that is not one.
  explicit KeyFont(Bytes data);

  bool empty() const { return glyphs_.empty(); }
  // Characters without a glyph take no room and are not drawn.
  int Measure(TextView text) const;
  // Of a capital letter, above the baseline.
  int capital_height() const { return capital_height_; }

  // Blends `text` over a picture of `width` pixels a row, with its pen starting at (x, baseline).
  // What falls outside the picture is cut off.
  void Draw(std::span<efi::BltPixel> picture, int width, int x, int baseline, TextView text,
            efi::BltPixel colour) const;

 private:
  struct Glyph {
    char16_t character;
    int left;
    int top;
    int width;
    int height;
    int advance;
    Bytes coverage;
  };

  const Glyph* Find(char16_t character) const;

  std::vector<Glyph> glyphs_;
  int capital_height_ = 0;
};

}  // namespace board
