#pragma once

#include "ui/widgets/controls/layered_item.h"

namespace ui {

// A picture that changes with a transition: the new one slides in from the right while the one
// that the attributes named fades out over it. Reports Select for a click.
class TransitionImageItem : public LayeredItem {
 public:
  explicit TransitionImageItem(View& parent);

  void SetImageId(ImageId id);
  // The picture grows from the left, like a progress bar, instead of sliding.
  void SetProgressMode(bool on) { progress_mode_ = on; }
  // Finishes a transition that is still running, and starts anew.
  void StartTransition();

  void ApplyAttributes(AttributeList attributes) override;
  View* ChildHost() override { return &view(); }
  void UpdateAppearance() override;
  void OnClick(const PointerEvent& event) override;

 private:
  void OnTransitionStep(double fraction);
  void OnTransitionEnded();

  Animation transition_;
  bool progress_mode_ = false;
};

}  // namespace ui
