#pragma once

#include <span>

#include "gfx/bitmap.h"
#include "platform/efi/graphics_output.h"

namespace ui {

// The display. Failures of its Blt are ignored: the area is sent again with its next change.
class GraphicsScreen {
 public:
  // Layouts are designed for this size and scaled to the real one.
  static constexpr int kDesignWidth = 1024;
  static constexpr int kDesignHeight = 768;

  // Takes the size of the current mode.
  void Attach(efi::GraphicsOutputProtocol& output);

  efi::GraphicsOutputProtocol* output() const { return output_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void BlitDirtyRects(std::span<const gfx::Rect> rects, const gfx::Bitmap& pixels);

 private:
  gfx::Rect ModeBounds() const;

  efi::GraphicsOutputProtocol* output_ = nullptr;
  int width_ = kDesignWidth;
  int height_ = kDesignHeight;
};

GraphicsScreen& TheGraphicsScreen();

// The screen's size over the design size: 1 until a display is attached.
float UiScaleX();
float UiScaleY();

// A design length on this screen, truncated.
inline int ScaleX(int length) { return static_cast<int>(static_cast<float>(length) * UiScaleX()); }
inline int ScaleY(int length) { return static_cast<int>(static_cast<float>(length) * UiScaleY()); }

}  // namespace ui
