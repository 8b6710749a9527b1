#pragma once

#include "ui/widgets/controls/caption_item.h"

namespace ui {

// An entry of the favourites list, with a removal mark at its right end. It reports Select with
// kRemove (Delete, or a click on the mark) or kEdit (F4, or a click elsewhere). Enter does nothing.
class IconTextItem : public CaptionItem {
 public:
  static constexpr int kRemove = 0;
  static constexpr int kEdit = 3;

  explicit IconTextItem(View& parent);

  void ApplyAttributes(AttributeList attributes) override;
  void SetData(ItemValue value) override;
  void Activate() override;
  void UpdateAppearance() override;
  bool HandleAction(ActionKind action) override;
  void SetHotOff() override;
  void SyncViewFlag() override;
  void OnClick(const PointerEvent& event) override;
  void OnThirdButton(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

 private:
  Look CurrentLook() const override;
  void OnHoverEnded(const PointerEvent& event) override;

  View& mark_;
  ImageSource mark_image_;
  ImageSource mark_hover_image_;
  bool over_mark_ = false;
};

}  // namespace ui
