#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/geometry.h"

namespace ui {

// Pixels per second.
struct Velocity {
  double x = 0;
  double y = 0;
};

// Measures the pointer's speed over its last few moves.
class VelocityTracker {
 public:
  void Restart(gfx::Point point);
  void AddMove(gfx::Point point);
  // Zero until enough moves were seen.
  Velocity Average() const;

 private:
  std::array<Velocity, 5> samples_;
  size_t moves_ = 0;
  gfx::Point last_point_;
  uint64_t last_ticks_ = 0;
};

}  // namespace ui
