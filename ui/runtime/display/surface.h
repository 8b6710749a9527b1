#pragma once

#include <cstdint>

#include "gfx/surface.h"

namespace ui {

// A surface of the view tree, counted so that the memory they take can be watched.
class CountedSurface : public gfx::Surface {
 public:
  CountedSurface(int width, int height);
  CountedSurface(const CountedSurface&) = delete;
  CountedSurface& operator=(const CountedSurface&) = delete;
  ~CountedSurface();

  // What the live surfaces hold once each has been drawn on.
  static uint64_t TotalBytes();

 private:
  uint64_t Bytes() const;
};

}  // namespace ui
