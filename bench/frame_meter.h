#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "platform/efi/graphics_output.h"

namespace bench {

// Times drawing in plain copies of a 1024 x 768 frame. It is also the display: it copies rows as a
// real driver does, without the checks and records of the fake one.
class FrameMeter : private efi::GraphicsOutputProtocol {
 public:
  FrameMeter();

  // Takes the place of the machine's display, whose mode must be 1024 x 768.
  void AttachDisplay();

  using Clock = std::chrono::steady_clock;

  // Reports the counters "frames" and "pixels_sent" for one call of `work`.
  void Measure(benchmark::State& state, const std::function<void()>& work);
  // A time within `work`, in frame copies.
  double InFrames(Clock::duration time) const;
  size_t PixelsSent() const { return pixels_sent_; }

 private:
  static Status EFIAPI CopyRows(GraphicsOutputProtocol* self, efi::BltPixel* buffer,
                                efi::BltOperation, size_t, size_t, size_t x, size_t y, size_t width,
                                size_t height, size_t);

  std::vector<efi::BltPixel> frame_;
  size_t pixels_sent_ = 0;
  Clock::duration frame_copy_time_{1};
};

}  // namespace bench
