#include "gfx/bitmap.h"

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

void Bitmap::PremultiplyPixels() {
  opaque_ = true;
  for (Pixel& pixel : Pixels()) {
    if (AlphaOf(pixel) == kOpaque) continue;
    pixel = Premultiply(pixel);
    opaque_ = false;
  }
}

}  // namespace gfx
