#pragma once

#include <cstddef>

#include "platform/bytes.h"
#include "platform/protocols/boot_screen_services.h"

// Where the pictures of POST go, and how large.
namespace boot {

struct Size {
  size_t width = 0;
  size_t height = 0;

  bool operator==(const Size&) const = default;
  bool FitsInto(Size other) const { return width <= other.width && height <= other.height; }
};

struct Rect {
  size_t x = 0;
  size_t y = 0;
  size_t width = 0;
  size_t height = 0;

  bool operator==(const Rect&) const = default;
  bool empty() const { return width == 0 || height == 0; }
  Rect United(const Rect& other) const;
};

struct Position {
  Placement placement = Placement::TopLeft;
  size_t x = 0;  // A negative distance is given in two's complement.
  size_t y = 0;
};

struct PlacedImage {
  Rect area;     // On the screen; empty for a picture wholly outside it.
  Size skipped;  // Of the picture, at its left and its top.
};

PlacedImage PlaceImage(Size image, Size screen, const Position& position);

// The largest size of the same shape within 40% of the screen's sides; at least 1 x 1.
Size FitLogo(Size image, Size screen);

// The top of a picture whose middle is at the golden section of the screen.
size_t GoldenSectionTop(size_t image_height, size_t screen_height);

// Bilinear, on 32-bit pixels whose fourth byte it leaves alone. Neither size may be empty.
void ScaleImage(Bytes source, Size source_size, MutableBytes target, Size target_size);

}  // namespace boot
