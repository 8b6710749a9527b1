#pragma once

#include "ui/widgets/controls/control_item.h"

namespace ui {

// A text on a host view that shows a picture for each state, with an optional icon beside or above
// it: the body of the push button and of the icon-and-text item.
class CaptionItem : public ControlItem {
 public:
  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  View* ChildHost() override { return &host_; }
  void UpdateAppearance() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

  // Shows `text` and arranges it with the icon; the item may take its size from them.
  void LayoutIconAndText(TextView text);
  TextElement& text_element() const { return text_; }

 protected:
  // What one state shows. A colour of 0 and an unset image leave what is there.
  struct Look {
    ImageSource picture;
    gfx::Colour background = gfx::kTransparent;  // Only without a picture.
    gfx::Colour text_colour = gfx::kTransparent;
    std::optional<gfx::Colour> text_background = std::nullopt;
    ImageSource icon;
    std::optional<uint8_t> host_alpha = std::nullopt;
  };

  explicit CaptionItem(View& parent);

  Look LookOf(VisualState state) const;
  // The look of an item that is at rest but carries its container's mark: the hot one, faded.
  Look MarkedLook() const;
  bool IsOnlyMarked() const {
    return highlight().marked && CurrentVisualState() == VisualState::Normal;
  }
  virtual Look CurrentLook() const;

 private:
  void ApplyCaptionAttribute(const AttributeRecord& record);
  bool HasIcons() const;
  void LayOutTextOnly(TextView text);
  void SqueezeIntoHost();
  void LayOutIconBeside(TextView text);
  void LayOutIconAbove(TextView text);

  View& host_;
  View& icon_;
  TextElement& text_;
  IconPlacement placement_ = IconPlacement::None;
  int text_width_ = 200;
  gfx::Colour text_background_ = gfx::kTransparent;
  gfx::Colour hot_text_background_ = gfx::kTransparent;
};

}  // namespace ui
