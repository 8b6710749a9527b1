/*
 * Works out where a picture lands on the screen and resamples its pixels, without drawing
 * anything. PlaceImage turns a placement into a left and a top edge, then clips the two axes
 * separately. Edges are size_t and may wrap below zero on the way; Clip reads the sign back, so
 * the subtractions before it need no checks. FitLogo yields the target size for ScaleImage.
 */
#include "engine/boot/post/image_geometry.h"

#include <algorithm>

namespace boot {
namespace {

constexpr size_t kLogoPercent = 40;
constexpr size_t kGoldenSectionPerMille = 382;

constexpr size_t kPixelSize = 4;
constexpr size_t kColourChannels = 3;
constexpr int kFractionBits = 8;
constexpr size_t kFractionMask = (1 << kFractionBits) - 1;

Size LogoBox(Size screen) {
  return {screen.width * kLogoPercent / 100, screen.height * kLogoPercent / 100};
}

// The visible part of a picture along one axis.
struct Span {
  size_t start = 0;
  size_t length = 0;
  size_t skipped = 0;
};

// `start` is in two's complement.
Span Clip(size_t start, size_t length, size_t limit) {
  const bool before_edge = static_cast<ptrdiff_t>(start) < 0;
  const size_t skipped = before_edge ? 0 - start : 0;
  const size_t first = before_edge ? 0 : start;
  if (skipped >= length || first >= limit) return {};
  return {first, std::min(length - skipped, limit - first), skipped};
}

// The cast must come before the division: for a length of 1000 and a limit of 800 the difference
// is -200 and the result -100, while halving the unsigned value would give a huge positive start.
size_t Centred(size_t length, size_t limit) { return static_cast<ptrdiff_t>(limit - length) / 2; }

size_t LeftOf(Size image, Size screen, const Position& position) {
  switch (position.placement) {
    case Placement::TopCentre:
    case Placement::BottomCentre:
    case Placement::Centre:
      return Centred(image.width, screen.width);
    case Placement::TopRight:
    case Placement::MiddleRight:
    case Placement::BottomRight:
      return screen.width - image.width - position.x;
    default:
      return position.x;
  }
}

// A centred picture small enough for the logo box sits at the golden section; a larger one falls
// through to the true middle. For the bottom placements y counts upwards from the lower edge.
size_t TopOf(Size image, Size screen, const Position& position) {
  switch (position.placement) {
    case Placement::Centre:
      if (image.FitsInto(LogoBox(screen))) return GoldenSectionTop(image.height, screen.height);
      [[fallthrough]];
    case Placement::MiddleRight:
    case Placement::MiddleLeft:
      return Centred(image.height, screen.height);
    case Placement::BottomRight:
    case Placement::BottomCentre:
    case Placement::BottomLeft:
      return screen.height - image.height - position.y;
    default:
      return position.y;
  }
}

// A target pixel lies `fraction` 256ths of the way from one source pixel to the next.
struct Sample {
  size_t first;
  size_t second;
  int fraction;
};

// Doubling 100 pixels to 200 gives a step of 128, so index 3 is at 384: source pixel 1, fraction
// 128. At index 199 the second pixel is held at 99, inside the row.
Sample SampleAt(size_t index, size_t source_length, size_t target_length) {
  const size_t position = index * ((source_length << kFractionBits) / target_length);
  const size_t first = position >> kFractionBits;
  return {first, std::min(first + 1, source_length - 1),
          static_cast<int>(position & kFractionMask)};
}

// The result is 256 times too large, which keeps the precision for the second pass. From 10 to 20
// at fraction 128 it is 3840, or 15 * 256.
int Blend(int from, int to, int fraction) {
  return (from << kFractionBits) + fraction * (to - from);
}

}  // namespace

Rect Rect::United(const Rect& other) const {
  // An empty rectangle must not count, or its zero origin would stretch the union to the screen's
  // corner.
  if (empty()) return other;
  if (other.empty()) return *this;
  const size_t left = std::min(x, other.x);
  const size_t top = std::min(y, other.y);
  return {left, top, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - top};
}

PlacedImage PlaceImage(Size image, Size screen, const Position& position) {
  const Span across = Clip(LeftOf(image, screen, position), image.width, screen.width);
  const Span down = Clip(TopOf(image, screen, position), image.height, screen.height);
  return {{across.start, down.start, across.length, down.length}, {across.skipped, down.skipped}};
}

Size FitLogo(Size image, Size screen) {
  Size size = LogoBox(screen);
  // Cross-multiplying compares the shapes without fractions. On 1920 x 1080 the box is 768 x 432,
  // and an 800 x 400 picture is the wider shape, so it becomes 768 x 384.
  if (image.width * size.height >= image.height * size.width) {
    size.height = image.height * size.width / image.width;
  } else {
    size.width = image.width * size.height / image.height;
  }
  return {std::max<size_t>(size.width, 1), std::max<size_t>(size.height, 1)};
}

size_t GoldenSectionTop(size_t image_height, size_t screen_height) {
  return screen_height * kGoldenSectionPerMille / 1000 - image_height / 2;
}

void ScaleImage(Bytes source, Size source_size, MutableBytes target, Size target_size) {
  const size_t stride = source_size.width * kPixelSize;
  for (size_t y = 0; y < target_size.height; ++y) {
    const Sample rows = SampleAt(y, source_size.height, target_size.height);
    const Bytes upper = source.subspan(rows.first * stride, stride);
    const Bytes lower = source.subspan(rows.second * stride, stride);
    for (size_t x = 0; x < target_size.width; ++x) {
      const Sample columns = SampleAt(x, source_size.width, target_size.width);
      for (size_t channel = 0; channel < kColourChannels; ++channel) {
        const size_t left = columns.first * kPixelSize + channel;
        const size_t right = columns.second * kPixelSize + channel;
        const int top = Blend(upper[left], upper[right], columns.fraction);
        const int bottom = Blend(lower[left], lower[right], columns.fraction);
        // Two blends have each multiplied by 256, hence the shift by 16 bits.
        target[(y * target_size.width + x) * kPixelSize + channel] =
            Blend(top, bottom, rows.fraction) >> (2 * kFractionBits);
      }
    }
  }
}

}  // namespace boot
