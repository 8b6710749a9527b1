#pragma once

#include <functional>

#include "ui/widgets/setup_item.h"

namespace ui {

enum class FanIconMode {
  Fast = 0,         // The six-frame flip-book, a step every 33 ms.
  Slow = 1,         // The ten-frame flip-book, a step every 33 ms.
  QuickSteps = 2,   // These three keep the flip-book, and step every 33 ms,
  LongSteps = 4,    // every 500 ms,
  MediumSteps = 5,  // or every 62 ms.
};

// A fan that turns while the one it stands for runs: a flip-book, or one picture that is rotated.
// Reports Tick with the number of the step, counted from 1, at each step while it spins.
class FanIconItem : public SetupItem {
 public:
  explicit FanIconItem(View& parent);

  void SetMode(FanIconMode mode);
  // Either way the steps count from 0 again. Stopping also turns the picture upright.
  void SetSpinning(bool spinning);
  bool IsSpinning() const { return animation_.IsRunning(); }

  // A fixed picture holds over the alternative one, and that over the flip-book. Only a fixed one
  // is rotated. kNoImageId takes a picture away.
  void SetFixedImage(ImageId image);
  void SetAlternativeImage(ImageId image);
  void SetRotates(bool rotates) { rotates_ = rotates; }
  ImageId ShownImage() const;

  View* ChildHost() override { return &view(); }
  void Paint(gfx::Canvas& canvas) override;

 private:
  struct FlipBook {
    ImageId first;  // The ids count down from here.
    int frames;
  };

  void SetFlipBook(FlipBook book);
  void OnAnimationStep();

  Animation animation_;
  FlipBook book_;
  int frame_ = 0;
  int angle_ = 0;
  uint64_t step_ = 0;
  ImageId fixed_image_ = kNoImageId;
  ImageId alternative_image_ = kNoImageId;
  bool rotates_ = true;
};

}  // namespace ui
