#pragma once

#include <string>

#include "ui/runtime/time/timer_manager.h"
#include "ui/widgets/controls/button_item.h"

namespace ui {

// The date, the week-day and the time from the real-time clock, with an edit button that shows the
// Icon attribute. Reports Select; changing the time is up to the owner.
class ClockItem : public ControlItem {
 public:
  explicit ClockItem(View& parent);

  void ApplyAttributes(AttributeList attributes) override;
  void SetItemState(ItemState state) override;
  View* ChildHost() override;
  void Activate() override { Report({ChangeKind::Select}); }
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override { return ActivateOrNavigate(action); }
  void OnClick(const PointerEvent& event) override;

 private:
  void OnHoverBegan(const PointerEvent& event) override { Element::OnPointerEnter(event); }
  void OnHoverEnded(const PointerEvent& event) override { Element::OnPointerLeave(event); }
  TextElement& CreateLine(int size);
  void PlaceTexts();
  void ReadClock();
  void ShowWeekDay(int day);

  ButtonItem& edit_button_;
  TextElement& date_;
  TextElement& time_;
  TextElement& week_day_;
  // What the week-day text was made for, so that it is looked up only when one changes.
  int shown_week_day_ = -1;
  std::string week_day_language_;
  Timer timer_;
};

}  // namespace ui
