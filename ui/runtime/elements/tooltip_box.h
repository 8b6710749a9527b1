#pragma once

#include "ui/runtime/elements/text_element.h"

namespace ui {

// The desktop's one tooltip. It starts hidden; callers place, size, show and raise its view.
class TooltipBox : public Element {
 public:
  explicit TooltipBox(View& parent);

  // Wraps the text at the box's present width and makes the box as high as the text needs.
  void SetTooltipText(TextView text);
  TextElement& text_element() const { return text_; }

  void OnWidthChanged() override;

 private:
  TextElement& text_;
};

}  // namespace ui
