#pragma once

#include <cstdint>
#include <vector>

#include "engine/boot/post/image_geometry.h"
#include "platform/buffer.h"
#include "platform/efi/graphics_output.h"

// The display during POST.
namespace boot {

struct GraphicsMode {
  uint32_t number;
  Size size;
};

// The first display that has a device path, which the console's virtual one has not.
efi::Handle FindDisplayHandle();

// Null without such a display; the functions below then do nothing.
efi::GraphicsOutputProtocol* LocateGop();

// 0 x 0 without a display.
Size GetScreenResolution();

std::vector<GraphicsMode> ListGraphicsModes();
void SetGraphicsMode(uint32_t number);

// Sets the mode with the smallest sum of differences; of equals the later one.
void FindClosestGraphicsMode(Size wanted);
// The same, unless the size is empty or the screen has it already.
void RestoreResolution(Size size);

// Sets the first mode that is 1024 pixels wide, if there is one.
void SetGraphicsMode1024();

Result<Buffer> ReadScreen(const Rect& area);
void FillScreen(const Rect& area, efi::BltPixel colour);

// Returns the part of the screen that the pixels cover.
Rect BltImage(Bytes pixels, Size size, const Position& position);

// The pixels of the whole screen; empty without a display or without the memory.
class ScreenCopy {
 public:
  static ScreenCopy Take();

  bool empty() const { return pixels_.empty(); }

  // Returns to the resolution that the copy was taken in and draws it.
  void PutBack();

 private:
  Size size_;
  Buffer pixels_;
};

}  // namespace boot
