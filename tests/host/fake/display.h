#pragma once

#include <functional>
#include <string>

#include "platform/efi/hii.h"
#include "platform/text.h"
#include "tests/host/fake/service.h"

namespace fake {

// Graphics Output on a graphics card's handle, and HII Font. Glyphs are plain blocks.
class Display : public Service<Display> {
 public:
  struct Size {
    uint32_t width;
    uint32_t height;
  };
  struct Area {
    size_t x, y, width, height;
  };
  struct DrawnText {
    Text text;
    size_t x, y;
    efi::BltPixel colour;
  };

  void Install();

  // Replaces the list of modes and switches to one of them, as the firmware found the monitor:
  // the console lays out its text for that one.
  void SetModes(std::vector<Size> modes, uint32_t current);
  Size console_layout() const { return modes_[console_mode_]; }
  // What the console does when it is given a mode: it shows the one that it laid out for.
  void ReturnToConsoleMode();

  efi::Handle handle() const { return handle_; }
  uint32_t width() const { return information_.HorizontalResolution; }
  uint32_t height() const { return information_.VerticalResolution; }

  // 0x00RRGGBB, row by row.
  const std::vector<efi::BltPixel>& pixels() const { return Frame(); }
  efi::BltPixel Pixel(size_t x, size_t y) const { return Frame().at(y * width() + x); }
  void SavePng(const std::string& path) const;

  // What was sent to the screen, and what HII Font drew there. A test may clear both.
  std::vector<Area> writes;
  std::vector<DrawnText> texts;
  // Called after each write: the test sees each frame as the screen shows it.
  std::function<void()> on_write;

  static bool IsWide(char16_t character);

 private:
  efi::GraphicsModeInformation Describe(uint32_t mode) const;
  bool IsOnScreen(size_t x, size_t y, size_t width, size_t height) const;
  // A mode's black frame is made when it is first used: most machines never draw.
  std::vector<efi::BltPixel>& Frame() const;

  Status QueryMode(uint32_t mode, size_t* size, efi::GraphicsModeInformation** information);
  Status SetMode(uint32_t mode);
  Status Blt(efi::BltPixel* buffer, efi::BltOperation operation, size_t source_x, size_t source_y,
             size_t x, size_t y, size_t width, size_t height, size_t bytes_per_row);
  Status StringToImage(uint32_t flags, const char16_t* text, const efi::FontDisplayInfo* font,
                       efi::ImageOutput** image, size_t x, size_t y, void**, size_t*, size_t*);
  Status GetGlyph(char16_t character, const efi::FontDisplayInfo*, efi::ImageOutput** image,
                  size_t* baseline);

  std::vector<Size> modes_;
  uint32_t console_mode_ = 0;
  mutable std::vector<efi::BltPixel> pixels_;
  efi::Handle handle_ = nullptr;
  efi::GraphicsModeInformation information_{};
  efi::GraphicsOutputMode mode_{.Info = &information_, .SizeOfInfo = sizeof information_};
  efi::GraphicsOutputProtocol graphics_{};
  efi::HiiFontProtocol font_{};
};

}  // namespace fake
