/*
 * Sends finished pixels from a bitmap to the display through the firmware's Graphics Output
 * Protocol, and derives the layout scale from the display's size. Until Attach has run, blits do
 * nothing and the design size stands in. Attach stores the size once, while each blit clips to the
 * mode as it is then.
 */
#include "ui/runtime/display/screen.h"

#include "platform/singleton.h"

namespace ui {
namespace {

// Between the same place of the display and of `bitmap`.
Status Blt(efi::GraphicsOutputProtocol& output, efi::BltOperation operation,
           const gfx::Bitmap& bitmap, const gfx::Rect& rect) {
  // The buffer starts at row 0 and its true row length is passed, so the same coordinates serve
  // for source and destination. The cast is needed because the protocol's one buffer parameter
  // serves both directions.
  return output.Blt(&output, const_cast<gfx::Pixel*>(bitmap.Row(0)), operation, rect.left, rect.top,
                    rect.left, rect.top, rect.Width(), rect.Height(), bitmap.RowBytes());
}

}  // namespace

void GraphicsScreen::Attach(efi::GraphicsOutputProtocol& output) {
  output_ = &output;
  width_ = ModeBounds().Width();
  height_ = ModeBounds().Height();
}

gfx::Rect GraphicsScreen::ModeBounds() const {
  const efi::GraphicsModeInformation& mode = *output_->Mode->Info;
  return {0, 0, static_cast<int>(mode.HorizontalResolution),
          static_cast<int>(mode.VerticalResolution)};
}

void GraphicsScreen::BlitDirtyRects(std::span<const gfx::Rect> rects, const gfx::Bitmap& pixels) {
  if (output_ == nullptr) return;
  for (const gfx::Rect& rect : rects) {
    // Somebody may have changed the mode since the pixels were made.
    const gfx::Rect part = rect.Intersected(pixels.Bounds()).Intersected(ModeBounds());
    if (part.IsEmpty()) continue;
    IgnoreStatus(Blt(*output_, efi::BltOperation::BufferToVideo, pixels, part),
                 "a display that refuses keeps its old pixels there until that part changes again");
  }
}

GraphicsScreen& TheGraphicsScreen() { return Singleton<GraphicsScreen>(); }

// The axes scale independently: 1920 x 1080 gives 1.875 here and 1.40625 in UiScaleY, so a design
// square comes out wider than high.
float UiScaleX() {
  return static_cast<float>(TheGraphicsScreen().width()) / GraphicsScreen::kDesignWidth;
}

float UiScaleY() {
  return static_cast<float>(TheGraphicsScreen().height()) / GraphicsScreen::kDesignHeight;
}

}  // namespace ui
