#include "ui/widgets/charts/fan_icon_item.h"

#include "art/charts.h"
#include "gfx/canvas.h"
#include "ui/runtime/images/image_cache.h"

namespace ui {
namespace {

constexpr int kDegreesPerStep = 24;
constexpr int kFullTurn = 360;

constexpr uint32_t kFirstStepMilliseconds = 50;
constexpr uint32_t kQuickStepMilliseconds = 33;
constexpr uint32_t kMediumStepMilliseconds = 62;
constexpr uint32_t kLongStepMilliseconds = 500;

}  // namespace

FanIconItem::FanIconItem(View& parent)
    : SetupItem(parent),
      animation_(kFirstStepMilliseconds),
      book_{art::FastFan, art::FastFanFrames} {
  animation_.loop = true;
  animation_.on_ended = [this] { OnAnimationStep(); };
}

void FanIconItem::SetMode(FanIconMode mode) {
  switch (mode) {
    case FanIconMode::Fast:
      return SetFlipBook({art::FastFan, art::FastFanFrames});
    case FanIconMode::Slow:
      return SetFlipBook({art::SlowFan, art::SlowFanFrames});
    case FanIconMode::QuickSteps:
      animation_.duration = kQuickStepMilliseconds;
      return;
    case FanIconMode::MediumSteps:
      animation_.duration = kMediumStepMilliseconds;
      return;
    case FanIconMode::LongSteps:
      animation_.duration = kLongStepMilliseconds;
      return;
  }
}

void FanIconItem::SetFlipBook(FlipBook book) {
  animation_.duration = kQuickStepMilliseconds;
  book_ = book;
  frame_ %= book.frames;
}

void FanIconItem::SetSpinning(bool spinning) {
  step_ = 0;
  if (spinning) {
    animation_.StartAnimation();
  } else {
    animation_.Stop();
    angle_ = 0;
  }
  view().Redraw();
}

void FanIconItem::SetFixedImage(ImageId image) {
  fixed_image_ = image;
  view().Redraw();
}

void FanIconItem::SetAlternativeImage(ImageId image) {
  alternative_image_ = image;
  view().Redraw();
}

ImageId FanIconItem::ShownImage() const {
  if (fixed_image_ != kNoImageId) return fixed_image_;
  if (alternative_image_ != kNoImageId) return alternative_image_;
  return static_cast<ImageId>(book_.first - frame_);
}

void FanIconItem::OnAnimationStep() {
  const KeepAlive keep_alive(view());
  ++step_;
  ReportAlways({.kind = ChangeKind::Tick, .value = step_});
  angle_ = (angle_ + kDegreesPerStep) % kFullTurn;
  frame_ = (frame_ + 1) % book_.frames;
  view().Redraw();
}

void FanIconItem::Paint(gfx::Canvas& canvas) {
  SetupItem::Paint(canvas);
  const Ref<gfx::Bitmap> picture = GetImageByGuid(style().images.normal.file, ShownImage());
  if (!picture) return;

  const gfx::Rect area{0, 0, view().width(), view().height()};
  canvas.Save();
  if (fixed_image_ != kNoImageId && rotates_) {
    canvas.Rotate(static_cast<float>(angle_), gfx::ToPointF(area.Centre()));
  }
  canvas.DrawBitmapStretched(*picture, area);
  canvas.Restore();
}

}  // namespace ui
