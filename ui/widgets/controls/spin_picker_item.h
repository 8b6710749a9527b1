#pragma once

#include <array>

#include "ui/widgets/controls/pop_over_item.h"

namespace ui {

class ButtonItem;
class PlacementLayout;

// A date or a time as one line of text. Enter or a click turns it into three spin fields with a Set
// and a Cancel button. Reports PickerOpened; Select, with the new value after Set and with none
// after Cancel; and PickerClosed. The value is not checked.
class SpinPickerItem : public PopOverItem {
 public:
  static constexpr size_t kFieldCount = 3;

  struct Column {
    ButtonItem* up;
    TextElement* field;
    ButtonItem* down;
  };

  TextElement& text_element() const { return text_; }
  const Column& column(size_t index) const { return columns_[index]; }
  ButtonItem& set_button() const { return *set_button_; }
  ButtonItem& cancel_button() const { return *cancel_button_; }

  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  void SetItemState(ItemState state) override;
  View* ChildHost() override;
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override;
  void SetHotOff() override;
  void OnClick(const PointerEvent& event) override;
  void OnClickedAway(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  using Fields = std::array<int, kFieldCount>;

  struct Range {
    int first;
    int last;
  };

  // The last field is printed with `last_field_format`, the others as two digits between blanks.
  SpinPickerItem(View& parent, const char16_t* last_field_format, gfx::Colour text_colour);

  virtual Fields ReadFields(const efi::Time& time) const = 0;
  virtual void WriteFields(const Fields& fields, efi::Time& time) const = 0;
  virtual Range RangeOf(size_t field, const Fields& fields) const = 0;

 private:
  void BuildPopup();
  ButtonItem* AddButton(std::function<void()> on_activate);
  TextElement* AddField();
  void ApplyPickerAttribute(const AttributeRecord& record);
  void SetUpTextButton(ButtonItem& button, AttributeList shared, int width);
  void ShowButtonLabels();
  std::array<View*, kFieldCount> FieldViews() const;

  bool Open();
  void ShowPopup(bool shown);
  void Unfold();
  void Fold();
  bool HandleOpenAction(ActionKind action);
  void MarkField(size_t index);
  void Step(size_t index, bool up);
  void ShowField(size_t index);
  void OnSetButton();
  void OnCancelButton();
  void ClosePopup();

  const char16_t* const last_field_format_;
  TextElement& text_;
  View& popup_;
  Ref<PlacementLayout> popup_layout_;
  std::array<Column, kFieldCount> columns_{};
  ButtonItem* set_button_ = nullptr;
  ButtonItem* cancel_button_ = nullptr;

  Fields fields_{};
  size_t marked_field_ = 0;
  int closed_height_ = 0;  // At least.
  int lift_ = 0;           // How far the open picker was moved up.
};

// Month, day and year: the order in which the closed picker and the clock write a date.
class DatePickerItem : public SpinPickerItem {
 public:
  explicit DatePickerItem(View& parent) : SpinPickerItem(parent, u"%04d", gfx::kWhite) {}

 private:
  Fields ReadFields(const efi::Time& time) const override;
  void WriteFields(const Fields& fields, efi::Time& time) const override;
  Range RangeOf(size_t field, const Fields& fields) const override;
};

// Hour, minute and second.
class TimePickerItem : public SpinPickerItem {
 public:
  explicit TimePickerItem(View& parent) : SpinPickerItem(parent, u"%02d", kDefaultTextColour) {}

 private:
  Fields ReadFields(const efi::Time& time) const override;
  void WriteFields(const Fields& fields, efi::Time& time) const override;
  Range RangeOf(size_t field, const Fields& fields) const override;
};

}  // namespace ui
