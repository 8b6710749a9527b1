#pragma once

#include <functional>

#include "ui/widgets/controls/label_item.h"

namespace ui {

// One clickable line of text: a row of a list box. It turns hot and back without telling anyone,
// because the focus stays with the item around it.
class TextBlockItem : public LabelItem {
 public:
  TextBlockItem(View& parent, int width);

  void SetCallbackObject(std::function<void()> on_activate) {
    on_activate_ = std::move(on_activate);
  }
  void SetColours(const PerState<gfx::Colour>& text, const PerState<gfx::Colour>& backgrounds);

  void ApplyAttributes(AttributeList attributes) override;
  void Activate() override;
  void OnClick(const PointerEvent&) override { Activate(); }
  void SetHotOn() override { ShowHot(true); }
  void SetHotOff() override { ShowHot(false); }

 private:
  void ShowHot(bool hot);

  std::function<void()> on_activate_;
};

// A text block as wide as its parent that takes the focus itself and reports Select.
class LinkTextItem : public TextBlockItem {
 public:
  explicit LinkTextItem(View& parent);

  bool HandleAction(ActionKind action) override;
  void SetHotOn() override { ControlItem::SetHotOn(); }
  void SetHotOff() override { ControlItem::SetHotOff(); }
};

}  // namespace ui
