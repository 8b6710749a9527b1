#pragma once

#include "ui/widgets/controls/layered_item.h"

namespace ui {

// A check mark drawn from four images. It reports Select and leaves the flipping to its owner.
class ToggleItem : public LayeredItem {
 public:
  explicit ToggleItem(View& parent) : LayeredItem(parent) {}

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void ApplyAttributes(AttributeList attributes) override;
  void Activate() override;
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override { return ActivateOrNavigate(action); }
  void OnClick(const PointerEvent& event) override;

 private:
  bool on_ = false;
};

}  // namespace ui
