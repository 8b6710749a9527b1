/*
 * Measures text and places glyphs in a row. Measure splits UTF-16 with NextCodePoint and moves a
 * Pen, whose Advance depends on the glyph before, so code points must come in order.
 */
#include "gfx/text/font.h"

#include "gfx/text/typeface.h"

namespace gfx {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kFirstSupplementary = 0x10000;

}  // namespace

FontMetrics Font::Metrics() const { return typeface_->Metrics(size_); }

const Glyph& Font::GlyphOf(char32_t code_point) const {
  return typeface_->GlyphOf(std::max(code_point, U' '), size_);
}

int Font::Measure(std::u16string_view text) const {
  Pen pen(*this);
  for (size_t position = 0; position < text.size();) pen.Advance(NextCodePoint(text, position));
  return pen.X();
}

int Pen::Advance(char32_t code_point) {
  constexpr int kDeltaBits = 6;
  constexpr int kHalfPixel = 1 << (kDeltaBits - 1);
  const Glyph& glyph = font_.GlyphOf(code_point);
  // Deltas count 64ths of a pixel: a difference of 40 moves the glyph by 1, one of 20 by 0.
  const int start = x_ + ((glyph.left_delta - previous_right_delta_ + kHalfPixel) >> kDeltaBits);
  x_ = start + glyph.advance;
  previous_right_delta_ = glyph.right_delta;
  return start;
}

char32_t NextCodePoint(std::u16string_view text, size_t& position) {
  const char32_t unit = text[position++];
  if (position == text.size()) return unit;
  const char32_t high = unit - kHighSurrogates;
  const char32_t low = text[position] - kLowSurrogates;
  // Units below a range wrap to huge values, so one comparison checks both ends. An unpaired
  // surrogate is returned as it is.
  if (high >= kSurrogatesOfAKind || low >= kSurrogatesOfAKind) return unit;
  ++position;
  // 0xD83D 0xDE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  return kFirstSupplementary + high * kSurrogatesOfAKind + low;
}

}  // namespace gfx
