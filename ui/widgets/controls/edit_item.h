#pragma once

#include "platform/secret.h"
#include "ui/widgets/controls/control_item.h"

namespace ui {

// A one-line field for a number, a text or a password, as its value type says; its limits come from
// the attachment, so set that first.
//
// It reports AboutToEdit before a change and Select with a value that Enter has committed (with
// CommitOnLeave also a step, whose key is then the action, or leaving the field). A password field
// reports every key as Key.
class EditItem : public ControlItem {
 public:
  explicit EditItem(View& parent);

  TextElement& text_element() const { return text_; }

  void ApplyAttributes(AttributeList attributes) override;
  void SetValueType(ValueType type) override;
  void SetData(ItemValue value) override;
  View* ChildHost() override;
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override;
  void SetHotOff() override;
  void OnClick(const PointerEvent& event) override;
  void OnClickedAway(const PointerEvent& event) override;
  void OnWidthChanged() override { FitTextWidth(text_); }
  void OnHeightChanged() override { FitTextHeight(text_); }

 private:
  bool IsPassword() const { return value_type() == ValueType::Password; }
  bool IsFull() const { return buffer_.size() >= limits_.maximum; }

  bool Edit(ActionKind action);
  bool TypeKey(ActionKind action);
  bool TypeSpace();
  bool TypePasswordCharacter(ActionKind action, char16_t character);
  bool Backspace();
  bool HandleStepKey(ActionKind action);
  void StepNumber(bool up);

  // `step_key` is the plus or minus key that commits a text, which its owner is told.
  bool Commit(ActionKind step_key = ActionKind::None);
  bool CommitPassword();
  void CommitText(ActionKind step_key);
  void CommitNumber();
  void Leave();

  void SetValueText(TextView text);
  void RestoreBuffer();
  void ShowBuffer();

  TextElement& text_;
  SecretText value_text_;  // As last committed or given.
  SecretText buffer_;      // As being edited.
  bool edited_ = false;

  TextLimits limits_;
  std::optional<engine::NumberType> number_type_;
  NumberFormat number_format_;
  bool commit_on_leave_ = false;
  bool types_signs_ = false;
  bool reports_password_ = false;
};

}  // namespace ui
