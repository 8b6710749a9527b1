/*
 * Keeps a running total of the pixel bytes of live surfaces: the constructor adds a surface's size
 * and the destructor takes the same amount off.
 */
#include "ui/runtime/display/surface.h"

#include "platform/singleton.h"

namespace ui {
namespace {

struct SurfaceCounter {
  uint64_t bytes = 0;
};

SurfaceCounter& Counter() { return Singleton<SurfaceCounter>(); }

}  // namespace

CountedSurface::CountedSurface(int width, int height)
    : Surface(std::max(width, 0), std::max(height, 0)) {
  Counter().bytes += Bytes();
}

CountedSurface::~CountedSurface() {
  // A surface may outlive the counter at shutdown; then there is nothing left to update.
  if (auto* counter = SingletonIfAlive<SurfaceCounter>()) counter->bytes -= Bytes();
}

uint64_t CountedSurface::TotalBytes() { return Counter().bytes; }

uint64_t CountedSurface::Bytes() const {
  return sizeof(gfx::Pixel) * Bounds().Width() * Bounds().Height();
}

}  // namespace ui
