#include "gfx/bitmap.h"

#include <cstring>
#include <utility>

namespace gfx {

Ref<Bitmap> Bitmap::Create(int width, int height) {
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return nullptr;
  Result<Buffer> memory = Buffer::Allocate(sizeof(Pixel) * width * height);
  if (!memory) return nullptr;
  return MakeRef<Bitmap>(std::move(*memory), width, height);
}

Bitmap::Bitmap(Buffer memory, int width, int height)
    : memory_(std::move(memory)),
      pixels_(reinterpret_cast<Pixel*>(memory_.data())),
      width_(width),
      height_(height) {}

void Bitmap::MovePixels(const Rect& area, Point by) {
  const Rect from = area.Intersected(Bounds());
  const Rect to = from.Moved(by.x, by.y).Intersected(from);
  if (to.IsEmpty()) return;
  const size_t row_bytes = to.Width() * sizeof(Pixel);
  const auto move_row = [&](int y) {
    std::memmove(Row(y) + to.left, Row(y - by.y) + to.left - by.x, row_bytes);
  };
  // Downwards the rows are taken from the bottom, so that none is overwritten before it moves.
  if (by.y > 0) {
    for (int y = to.bottom; y-- > to.top;) move_row(y);
  } else {
    for (int y = to.top; y < to.bottom; ++y) move_row(y);
  }
}

void Bitmap::PremultiplyPixels() {
  opaque_ = true;
  for (Pixel& pixel : Pixels()) {
    if (AlphaOf(pixel) == kOpaque) continue;
    pixel = Premultiply(pixel);
    opaque_ = false;
  }
}

}  // namespace gfx
