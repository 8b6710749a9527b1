#pragma once

#include <array>

#include "ui/widgets/controls/control_item.h"

namespace ui {

// A two-position switch: "on" is its left half. It never moves by itself: Select reports the
// position asked for, and the owner answers with SetData.
class SwitchItem : public ControlItem {
 public:
  explicit SwitchItem(View& parent);

  bool IsOn() const { return on_; }

  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  View* ChildHost() override { return &image_; }
  void Activate() override;
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override { return ActivateOrNavigate(action); }
  void OnClick(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnHoverBegan(const PointerEvent&) override { Report({ChangeKind::PointerEntered, 0}); }
  void OnHoverEnded(const PointerEvent&) override { Report({ChangeKind::PointerLeft, 1}); }
  void ShowLabels(TextView left, TextView right);
  void PlaceLabels();

  View& image_;
  const std::array<TextElement*, 2> labels_;
  SwitchLabels label_style_ = SwitchLabels::OnOff;
  PerState<ImageSource> on_images_;
  PerState<ImageSource> off_images_;
  VisualState pictured_state_ = VisualState::Normal;
  bool on_ = false;
};

}  // namespace ui
