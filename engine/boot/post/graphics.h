#pragma once

#include <cstddef>

#include "platform/buffer.h"
#include "platform/efi/graphics_output.h"

// The display during POST.
namespace boot {

struct Size {
  size_t width = 0;
  size_t height = 0;

  bool operator==(const Size&) const = default;
};

// Null unless a real display, one with a device path, exists.
efi::GraphicsOutputProtocol* LocateGop();

// 0 x 0 without a display.
Size GetScreenResolution();

// Sets the mode with the smallest sum of differences; of equals the later one.
void FindClosestGraphicsMode(Size wanted);

// Sets the first mode that is 1024 pixels wide, if there is one.
void SetGraphicsMode1024();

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
