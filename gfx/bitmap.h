#pragma once

#include <cstddef>
#include <span>

#include "gfx/colour.h"
#include "gfx/geometry.h"
#include "platform/buffer.h"
#include "platform/ref.h"

namespace gfx {

// Premultiplied 32-bit pixels, top row first, with no gap between rows.
class Bitmap : public RefCounted {
 public:
  static constexpr int kMaxSide = 16384;

  // A transparent bitmap. Null when a side is not within 1 to kMaxSide, or memory runs out.
  static Ref<Bitmap> Create(int width, int height);
  // `memory` holds width x height pixels.
  Bitmap(Buffer memory, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  size_t RowBytes() const { return width_ * sizeof(Pixel); }

  Pixel* Row(int y) { return pixels_ + static_cast<ptrdiff_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * width_; }
  std::span<Pixel> Pixels() { return {pixels_, Row(height_)}; }
  std::span<const Pixel> Pixels() const { return {pixels_, Row(height_)}; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  // A promise that every pixel has full alpha, so that drawing may copy instead of blend.
  bool IsOpaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }

  // Moves the pixels of `area` by `by`. Those that leave the area are lost; where none arrive, the
  // old pixels stay.
  void MovePixels(const Rect& area, Point by);

  // Turns pixels that were filled with straight alpha into premultiplied ones, and finds out
  // whether the bitmap is opaque.
  void PremultiplyPixels();

 private:
  Buffer memory_;
  Pixel* pixels_;
  int width_;
  int height_;
  bool opaque_ = false;
};

}  // namespace gfx
