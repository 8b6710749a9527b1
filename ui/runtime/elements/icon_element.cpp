/*
 * Shows a cursor image in a view of 32 x 32 pixels, whatever the screen's scale; SetShape replaces
 * only the image the view draws.
 */
#include "ui/runtime/elements/icon_element.h"

#include "art/cursors.h"

namespace ui {
namespace {

constexpr int kCursorSize = 32;

}  // namespace

IconElement::IconElement(View& parent) : Element(parent) {
  view().SetSize(kCursorSize, kCursorSize);
  view().looks().SetDrawImage(true);
  SetShape(CursorShape::Arrow);
}

void IconElement::SetShape(CursorShape shape) {
  view().looks().SetImageByGuid(
      kUiImageFile, shape == CursorShape::Arrow ? art::ArrowCursor : art::OverItemCursor);
}

}  // namespace ui
