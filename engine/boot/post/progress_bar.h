#pragma once

#include <cstddef>

#include "engine/boot/post/image_geometry.h"
#include "platform/status.h"

namespace boot {

// The bar that other drivers advance below the logo.
class ProgressBar {
 public:
  // Draws nothing yet. The width is rounded down to a multiple of `steps`.
  Status Start(Rect area, size_t steps);
  Status Step();

  // The logo is up, so the bar may be drawn; one that was started earlier takes a step.
  void OnScreenReady();

 private:
  void Draw() const;

  Rect area_;
  size_t step_width_ = 0;
  size_t done_width_ = 0;
  bool started_ = false;
  bool screen_ready_ = false;
};

ProgressBar& LogoProgress();

}  // namespace boot
