#pragma once

#include <functional>

#include "gfx/bitmap.h"
#include "platform/efi/graphics_output.h"
#include "ui/widgets/setup_item.h"

namespace setup {

// The picture of the on-screen keyboard, in a frame whose top strip drags it.
class SoftKeyboardItem : public ui::SetupItem {
 public:
  explicit SoftKeyboardItem(ui::View& parent);

  // What the item covers when its picture lies over `window`.
  static gfx::Rect FrameAround(const gfx::Rect& window);

  // Puts the picture over this part of the screen. It is blank after a change of size.
  void PlaceOver(const gfx::Rect& window);

  // `pixels` fill `area`, which is on the screen. What lies outside the picture is skipped.
  void WriteKeyboardRect(const efi::BltPixel* pixels, const gfx::Rect& area);
  void ReadKeyboardRect(efi::BltPixel* pixels, const gfx::Rect& area) const;

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

  // After a drag, with the picture's new corner.
  std::function<void(gfx::Point)> on_moved;

 private:
  // Calls `copy` with each pixel of the picture within `area`, and its index in `area`.
  template <typename Copy>
  void ForEachPixel(const gfx::Rect& area, Copy copy) const;

  ui::View& grip_;
  ui::View& image_;
  Ref<gfx::Bitmap> picture_;
};

}  // namespace setup
