#include "gfx/box_blur.h"

#include <vector>

namespace gfx {
namespace {

constexpr int kRadius = 10;
constexpr int kWindow = 2 * kRadius + 1;

// Blurs a row or a column: `count` pixels that lie `stride` apart.
void BlurLine(Pixel* line, int count, ptrdiff_t stride, std::vector<Pixel>& sharp) {
  sharp.resize(count);
  for (int i = 0; i < count; ++i) sharp[i] = line[i * stride];

  int red = 0;
  int green = 0;
  int blue = 0;
  const auto add = [&](int index, int sign) {
    const Pixel pixel = sharp[std::clamp(index, 0, count - 1)];
    red += sign * RedOf(pixel);
    green += sign * GreenOf(pixel);
    blue += sign * BlueOf(pixel);
  };
  for (int i = -kRadius; i <= kRadius; ++i) add(i, 1);
  for (int i = 0; i < count; ++i) {
    line[i * stride] = MakeColour(kOpaque, red / kWindow, green / kWindow, blue / kWindow);
    add(i + kRadius + 1, 1);
    add(i - kRadius, -1);
  }
}

}  // namespace

void BlurSurface(Bitmap& bitmap) {
  std::vector<Pixel> sharp;
  for (int y = 0; y < bitmap.Height(); ++y) BlurLine(bitmap.Row(y), bitmap.Width(), 1, sharp);
  for (int x = 0; x < bitmap.Width(); ++x) {
    BlurLine(bitmap.Row(0) + x, bitmap.Height(), bitmap.Width(), sharp);
  }
}

}  // namespace gfx
