#pragma once

#include "ui/widgets/setup_item.h"

namespace ui {

// An item whose look follows the pointer, the focus and its state, and which ignores the pointer
// unless it is enabled.
class ControlItem : public SetupItem {
 public:
  void SetItemState(ItemState state) override;
  void SetHotOn() override;
  void SetHotOff() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;

 protected:
  static constexpr int kDefaultTextSize = 20;
  static constexpr int kDefaultTextWidth = 300;

  using SetupItem::SetupItem;

  // After the pointer has entered or left an enabled control and its look has changed.
  virtual void OnHoverBegan(const PointerEvent&) {}
  virtual void OnHoverEnded(const PointerEvent&) {}

  // Enter activates; everything else is navigation.
  bool ActivateOrNavigate(ActionKind action);

  // A text of the default size and the normal colour.
  TextElement& CreateText(View& parent);
  // Fits the content view, and stretches `text` over it along an axis on which it does not follow
  // its own text.
  void FitTextWidth(TextElement& text);
  void FitTextHeight(TextElement& text);
  // The other way round: the item takes the size of `text` along the axes on which that follows
  // its own text. An empty text gives 0.
  void FitToText(const TextElement& text, int minimum_height = 0);
};

void MakeSingleLine(TextElement& text);

}  // namespace ui
