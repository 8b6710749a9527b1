#pragma once

#include <functional>

#include "ui/widgets/controls/caption_item.h"

namespace ui {

// The push button. Reports Select (with MouseClick as its action after a click), FocusGained and
// FocusLost and, with ReportHover, PointerEntered and PointerLeft.
class ButtonItem : public CaptionItem {
 public:
  explicit ButtonItem(View& parent) : CaptionItem(parent) {}

  // For a button inside another item: activation calls this instead of reporting.
  void SetCallbackObject(std::function<void()> on_activate) {
    on_activate_ = std::move(on_activate);
  }
  void SetStateImage(VisualState state, const ImageSource& image);

  void ApplyAttributes(AttributeList attributes) override;
  void Activate() override;
  bool HandleAction(ActionKind action) override { return ActivateOrNavigate(action); }
  void OnClick(const PointerEvent& event) override;
  void SetHotOn() override;
  void SetHotOff() override;

 private:
  void OnHoverBegan(const PointerEvent& event) override;
  void OnHoverEnded(const PointerEvent& event) override;
  void ActivateBy(ActionKind cause);
  void ReportActivation(ActionKind cause);
  void ReportPointerLeft();

  std::function<void()> on_activate_;  // Instead of the report, when set.
  bool activate_on_focus_ = false;
  bool report_when_unfocusable_ = false;
  bool report_hover_ = false;
};

}  // namespace ui
