#include "ui/widgets/layouts/axis.h"

#include "ui/runtime/display/screen.h"

namespace ui {

int ScaleAlong(Axis axis, int length) { return Along(axis, {ScaleX(length), ScaleY(length)}); }

void MoveView(View& view, gfx::Point position) {
  if (position.x != view.x()) view.SetX(position.x);
  if (position.y != view.y()) view.SetY(position.y);
}

void ResizeView(View& view, gfx::Point size) {
  if (size.x != view.width()) view.SetWidth(size.x);
  if (size.y != view.height()) view.SetHeight(size.y);
}

}  // namespace ui
