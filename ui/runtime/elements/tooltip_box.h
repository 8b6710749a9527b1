#pragma once

#include "ui/runtime/elements/text_element.h"

namespace ui {

// The desktop's one tooltip. It starts hidden; callers place, size, show and raise its view.
class CTooltipBox : public CUiElement {
 public:
  explicit CTooltipBox(CWidget& parent);

  // Wraps the text at the box's present width and makes the box as high as the text needs.
  void SetTooltipText(TextView text);
  CTextElement& GetTextElement() const { return text_; }

  void OnWidthChanged() override;

 private:
  CTextElement& text_;
};

}  // namespace ui
