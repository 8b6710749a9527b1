#pragma once

#include "ui/widgets/gestures/pointer_drag.h"

namespace ui {

// Changes a view's size with the pointer. Its bounds limit the width (x) and the height (y).
class DragResizer : public PointerDrag {
 public:
  explicit DragResizer(View& view) : PointerDrag(view) {}

  void Press();
  void Release() { End(); }

 private:
  void Follow() override;

  gfx::Point size_at_press_;
};

}  // namespace ui
