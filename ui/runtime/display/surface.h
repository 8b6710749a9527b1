#pragma once

#include <cstdint>

#include "gfx/surface.h"

namespace ui {

// A surface of the view tree, counted so that the memory they take can be watched.
class CSurface : public gfx::Surface {
 public:
  CSurface(int width, int height);
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;
  ~CSurface();

  // What the live surfaces hold once each has been drawn on.
  static uint64_t TotalBytes();

 private:
  uint64_t Bytes() const;
};

}  // namespace ui
