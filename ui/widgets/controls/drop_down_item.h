#pragma once

#include "ui/widgets/controls/pop_over_item.h"

namespace ui {

class ButtonItem;
class ListBoxItem;

// The control of a one-of question: the current choice, an opener, and a list that pops up. Reports
// Select with the index chosen; the text follows with the owner's next SetData.
class DropDownItem : public PopOverItem {
 public:
  explicit DropDownItem(View& parent);

  TextElement& text_element() const { return text_; }
  ButtonItem& opener() const { return opener_; }
  ListBoxItem& list() const { return list_; }

  void OpenList();
  void CloseList();

  void ApplyAttributes(AttributeList attributes) override;
  void SetAttachment(ItemFormat format) override;
  void SetValueType(ValueType type) override;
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

 private:
  // The look that the attributes gave, which markers and coloured entries set aside.
  struct PlainLook {
    PerState<gfx::Colour> text_colours;
    PerState<gfx::Colour> fill_colours;
    bool shadow_pass = true;
    bool fill_pass = true;
  };

  // The list, which opens below or above the control.
  View& OpenedView() const override;
  void ApplyDropDownAttribute(const AttributeRecord& record);
  void PlaceParts();
  void PlaceList();
  void ShowChoice(const OptionList& options, size_t index);
  void UpdateChrome();
  void OnOpenerEvent();
  void OnListEvent(const ChangeEvent& event);

  TextElement& text_;
  ButtonItem& opener_;
  ListBoxItem& list_;
  PlainLook plain_;
  bool marker_shown_ = false;
  bool may_open_upwards_ = true;
};

}  // namespace ui
