#include "bench/frame_meter.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/services.h"
#include "ui/runtime/display/screen.h"

namespace bench {
namespace {

constexpr size_t kWidth = ui::GraphicsScreen::kDesignWidth;
constexpr size_t kFramePixels = kWidth * ui::GraphicsScreen::kDesignHeight;
constexpr int kCopiesTimed = 50;

using Clock = FrameMeter::Clock;

struct FramePair {
  void Copy() {
    std::memcpy(to.data(), from.data(), kFramePixels * sizeof(efi::BltPixel));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }

  std::vector<efi::BltPixel> from = std::vector<efi::BltPixel>(kFramePixels, 1);
  std::vector<efi::BltPixel> to = std::vector<efi::BltPixel>(kFramePixels);
};

// The fastest of many, so that a busy machine makes the figures worse and never better.
Clock::duration FrameCopyTime() {
  FramePair frames;
  auto fastest = Clock::duration::max();
  for (int round = 0; round < kCopiesTimed; ++round) {
    const auto start = Clock::now();
    frames.Copy();
    fastest = std::min(fastest, Clock::now() - start);
  }
  return fastest;
}

void CopyOneFrame(benchmark::State& state) {
  FramePair frames;
  for ([[maybe_unused]] auto iteration : state) frames.Copy();
}
BENCHMARK(CopyOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

FrameMeter::FrameMeter() : GraphicsOutputProtocol{.Blt = CopyRows}, frame_(kFramePixels) {}

void FrameMeter::AttachDisplay() {
  Mode = LocateProtocol<GraphicsOutputProtocol>()->Mode;
  ui::TheGraphicsScreen().Attach(*this);
}

void FrameMeter::Measure(benchmark::State& state, const std::function<void()>& work) {
  frame_copy_time_ = FrameCopyTime();
  pixels_sent_ = 0;
  const auto start = Clock::now();
  for ([[maybe_unused]] auto iteration : state) work();
  state.counters["frames"] = {InFrames(Clock::now() - start), benchmark::Counter::kAvgIterations};
  state.counters["pixels_sent"] = {static_cast<double>(pixels_sent_),
                                   benchmark::Counter::kAvgIterations};
}

double FrameMeter::InFrames(Clock::duration time) const {
  return static_cast<double>(time.count()) / frame_copy_time_.count();
}

Status FrameMeter::CopyRows(GraphicsOutputProtocol* self, efi::BltPixel* buffer, efi::BltOperation,
                            size_t, size_t, size_t x, size_t y, size_t width, size_t height,
                            size_t) {
  auto& meter = *static_cast<FrameMeter*>(self);
  for (size_t row = y; row < y + height; ++row) {
    std::copy_n(buffer + row * kWidth + x, width, &meter.frame_[row * kWidth + x]);
  }
  meter.pixels_sent_ += width * height;
  return Status::Success;
}

}  // namespace bench
