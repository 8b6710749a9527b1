#include "ui/runtime/elements/icon_element.h"

#include "art/cursors.h"

namespace ui {
namespace {

constexpr int kCursorSize = 32;

}  // namespace

CIconElement::CIconElement(CWidget& parent) : CUiElement(parent) {
  GetView().SetSize(kCursorSize, kCursorSize);
  GetView().SetDrawImage(true);
  SetShape(CursorShape::Arrow);
}

void CIconElement::SetShape(CursorShape shape) {
  GetView().SetImageByGuid(kUiImageFile,
                           shape == CursorShape::Arrow ? art::ArrowCursor : art::OverItemCursor);
}

}  // namespace ui
