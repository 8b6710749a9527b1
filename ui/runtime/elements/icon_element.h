#pragma once

#include "ui/runtime/view/element.h"

namespace ui {

enum class CursorShape { Arrow, OverItem };

// The pointer's cursor. Its view's top left corner is the hot spot.
class IconElement : public Element {
 public:
  explicit IconElement(View& parent);

  void SetShape(CursorShape shape);
};

}  // namespace ui
