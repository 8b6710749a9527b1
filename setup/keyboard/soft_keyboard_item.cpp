#include "setup/keyboard/soft_keyboard_item.h"

#include <algorithm>

#include "setup/theme.h"

namespace setup {
namespace {

constexpr int kFrameWidth = 2;
constexpr int kWindowHeightsPerStrip = 5;
constexpr gfx::Point kGripSize{56, 4};

}  // namespace

SoftKeyboardItem::SoftKeyboardItem(ui::View& parent)
    : SetupItem(parent), grip_(content_view().CreateChild()), image_(content_view().CreateChild()) {
  view().looks().SetBackgroundColour(theme::kOutline);
  grip_.looks().SetBackgroundColour(theme::kAccent);
  grip_.SetSize(kGripSize.x, kGripSize.y);
  image_.looks().SetDrawImage(true);
}

gfx::Rect SoftKeyboardItem::FrameAround(const gfx::Rect& window) {
  const int strip = window.Height() / kWindowHeightsPerStrip;
  return {window.left - kFrameWidth, window.top - strip, window.right + kFrameWidth,
          window.bottom + kFrameWidth};
}

void SoftKeyboardItem::PlaceOver(const gfx::Rect& window) {
  const gfx::Rect frame = FrameAround(window);
  const int strip = window.top - frame.top;
  ui::MoveView(view(), frame.TopLeft());
  if (picture_ && picture_->Bounds().Moved(window.left, window.top) == window) return;

  view().SetSize(frame.Width(), frame.Height());
  grip_.SetPosition((view().width() - kGripSize.x) / 2, (strip - kGripSize.y) / 2);
  image_.SetPosition(kFrameWidth, strip);
  image_.SetSize(window.Width(), window.Height());
  picture_ = gfx::Bitmap::Create(window.Width(), window.Height());
  image_.looks().SetImage(picture_);
}

template <typename Copy>
void SoftKeyboardItem::ForEachPixel(const gfx::Rect& area, Copy copy) const {
  if (!picture_) return;
  const gfx::Rect window = image_.bounds();
  const gfx::Rect shared = area.Intersected(window);
  for (int y = shared.top; y < shared.bottom; ++y) {
    gfx::Pixel* row = picture_->Row(y - window.top);
    const size_t start = static_cast<size_t>(y - area.top) * area.Width();
    for (int x = shared.left; x < shared.right; ++x) {
      copy(row[x - window.left], start + x - area.left);
    }
  }
}

void SoftKeyboardItem::WriteKeyboardRect(const efi::BltPixel* pixels, const gfx::Rect& area) {
  ForEachPixel(area, [&](gfx::Pixel& pixel, size_t index) { pixel = pixels[index] | gfx::kBlack; });
  image_.Redraw();
}

void SoftKeyboardItem::ReadKeyboardRect(efi::BltPixel* pixels, const gfx::Rect& area) const {
  ForEachPixel(area, [&](gfx::Pixel pixel, size_t index) { pixels[index] = pixel; });
}

// Presses on the picture never come here: they are the provider's.
void SoftKeyboardItem::OnPointerDown(const ui::PointerEvent& event) {
  SetDragMove(true);
  SetupItem::OnPointerDown(event);
}

void SoftKeyboardItem::OnPointerUp(const ui::PointerEvent& event) {
  SetupItem::OnPointerUp(event);
  SetDragMove(false);
  ui::View& view = this->view();
  const ui::View& desktop = *view.parent();
  view.SetPosition(std::max(std::min(view.x(), desktop.width() - view.width()), 0),
                   std::max(std::min(view.y(), desktop.height() - view.height()), 0));
  on_moved(image_.bounds().TopLeft());
}

}  // namespace setup
