/*
 * Keeps a screen as a vector of pixels and serves Graphics Output and HII Font on top of it.
 * SetMode records the resolution and drops the old pixels, and Frame makes new ones on first use.
 * Blt moves pixels between the caller's buffer and that frame, logs the area in `writes`, calls
 * `on_write` and charges the time to the Scheduler. Text sent to the screen goes through Blt too,
 * after it is logged in `texts`, while text for an image is painted straight into the caller's
 * bitmap.
 */
#include "tests/host/fake/display.h"

#include <png.h>

#include <algorithm>

#include "platform/pool.h"
#include "platform/services.h"
#include "tests/host/fake/handle_database.h"
#include "tests/host/fake/project_files.h"
#include "tests/host/fake/scheduler.h"

namespace fake {
namespace {

using efi::BltOperation;
using efi::BltPixel;

// The low 24 bits hold the colour. The top byte is kept zero in the frame, so tests can compare
// pixels with plain 0xRRGGBB values.
constexpr BltPixel kColourMask = 0xFFFFFF;
constexpr BltPixel kDefaultTextColour = 0x989898;

// A slow display, so that an animation takes few frames of the host's time.
constexpr size_t kPixelsPerMicrosecond = 16;

size_t GlyphWidth(char16_t character) {
  return Display::IsWide(character) ? 2 * efi::kGlyphWidth : efi::kGlyphWidth;
}

// The sanitizer has just checked the row, in memmove.
[[gnu::no_sanitize("address", "undefined")]] void ClearUnusedBytes(BltPixel* row, size_t count) {
  for (BltPixel* end = row + count; row != end; ++row) *row &= kColourMask;
}

// Makes two allocations, the structure and its bitmap, and both pass to whoever receives the
// image.
efi::ImageOutput* NewImage(size_t width, BltPixel colour) {
  auto* image = static_cast<efi::ImageOutput*>(MallocZ(sizeof(efi::ImageOutput)));
  image->Width = width;
  image->Height = efi::kGlyphHeight;
  image->Bitmap = static_cast<BltPixel*>(MallocZ(width * image->Height * sizeof(BltPixel)));
  std::fill_n(image->Bitmap, width * image->Height, colour);
  return image;
}

}  // namespace

void Display::Install() {
  graphics_ = {FAKE_MEMBER(Display::QueryMode), FAKE_MEMBER(Display::SetMode),
               FAKE_MEMBER(Display::Blt), &mode_};
  font_ = {.StringToImage = FAKE_MEMBER(Display::StringToImage),
           .GetGlyph = FAKE_MEMBER(Display::GetGlyph)};
  // Starts in mode 2, which is 1024x768. This runs before the protocols are installed, so that
  // whoever finds them sees a valid current mode.
  SetModes({{640, 480}, {800, 600}, {1024, 768}}, 2);
  handle_ = HandleDatabase::Get().AddDevice(
      DevicePath().Append(efi::AcpiNode{efi::AcpiNode::kPciRootHid}).Append(efi::PciNode{0, 1}));
  IgnoreStatus(InstallProtocol(handle_, graphics_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(font_),
               "the fake goes on whatever this returns, as the firmware does");
}

void Display::SetModes(std::vector<Size> modes, uint32_t current) {
  // The list is replaced first because SetMode checks the number against it and reads the size
  // from it.
  modes_ = std::move(modes);
  mode_.MaxMode = modes_.size();
  console_mode_ = current;
  IgnoreStatus(SetMode(current), "the fake goes on whatever this returns, as the firmware does");
}

void Display::ReturnToConsoleMode() {
  // Switching even to the current mode would wipe the pixels and `texts`, so nothing happens when
  // the mode is already right.
  if (mode_.Mode != console_mode_)
    IgnoreStatus(SetMode(console_mode_),
                 "the fake goes on whatever this returns, as the firmware does");
}

void Display::SavePng(const std::string& path) const {
  std::vector<uint32_t> opaque = Frame();
  // The PNG format takes the top byte as alpha, so it is set to 0xFF in this copy: 0x00112233
  // becomes 0xFF112233. The frame itself keeps its zero byte.
  for (uint32_t& pixel : opaque) pixel |= ~kColourMask;
  WriteHostFile(path, {});
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = width(),
                  .height = height(),
                  .format = PNG_FORMAT_BGRA};
  png_image_write_to_file(&image, path.c_str(), false, opaque.data(), 0, nullptr);
}

// The range ends before U+FF61, where the halfwidth forms begin.
bool Display::IsWide(char16_t character) { return character >= 0x2E80 && character < 0xFF61; }

efi::GraphicsModeInformation Display::Describe(uint32_t mode) const {
  return {.HorizontalResolution = modes_[mode].width,
          .VerticalResolution = modes_[mode].height,
          .PixelFormat = efi::PixelFormat::BltOnly,
          .PixelsPerScanLine = modes_[mode].width};
}

bool Display::IsOnScreen(size_t x, size_t y, size_t columns, size_t rows) const {
  return FitsWithin(x, columns, width()) && FitsWithin(y, rows, height());
}

Status Display::QueryMode(uint32_t mode, size_t* size, efi::GraphicsModeInformation** information) {
  if (mode >= modes_.size()) return Status::InvalidParameter;
  *size = sizeof **information;
  *information = static_cast<efi::GraphicsModeInformation*>(MallocZ(*size));
  **information = Describe(mode);
  return Status::Success;
}

Status Display::SetMode(uint32_t mode) {
  if (mode >= modes_.size()) return Status::Unsupported;
  mode_.Mode = mode;
  information_ = Describe(mode);
  // An empty vector tells Frame to build a new one at the new size. `writes` is left as it is,
  // unlike `texts`.
  pixels_.clear();
  texts.clear();
  return Status::Success;
}

std::vector<BltPixel>& Display::Frame() const {
  // The first factor is widened so that the product is not computed in 32 bits.
  if (pixels_.empty()) pixels_.resize(size_t{width()} * height());
  return pixels_;
}

Status Display::Blt(BltPixel* buffer, BltOperation operation, size_t source_x, size_t source_y,
                    size_t x, size_t y, size_t columns, size_t rows, size_t bytes_per_row) {
  // A fill draws without reading the screen: its source is a single pixel in `buffer`.
  const bool reads =
      operation == BltOperation::VideoToBuffer || operation == BltOperation::VideoToVideo;
  const bool draws = operation != BltOperation::VideoToBuffer;
  // Just the rectangles on the screen can be checked. The caller vouches for the buffer, whose
  // length is not passed in.
  if (columns == 0 || rows == 0 || (reads && !IsOnScreen(source_x, source_y, columns, rows)) ||
      (draws && !IsOnScreen(x, y, columns, rows))) {
    return Status::InvalidParameter;
  }

  // Strides count pixels, not bytes: 40 bytes per row are 10 pixels. Zero means that the buffer is
  // exactly `columns` wide.
  const size_t buffer_stride = bytes_per_row ? bytes_per_row / sizeof(BltPixel) : columns;
  const size_t target_stride = draws ? width() : buffer_stride;
  std::vector<BltPixel>& frame = Frame();
  BltPixel* target = (draws ? frame.data() : buffer) + y * target_stride + x;
  size_t source_stride = reads ? width() : buffer_stride;
  const BltPixel* source = reads ? frame.data() : buffer;
  std::vector<BltPixel> copy;
  // Reads from a copy of the whole frame, so that overlapping areas do not pick up rows already
  // moved.
  if (operation == BltOperation::VideoToVideo) source = (copy = frame).data();
  if (operation == BltOperation::VideoFill) {
    // One row of the fill colour serves every row of the target, since a stride of zero keeps the
    // source in place.
    source = (copy = std::vector(columns, *buffer)).data();
    source_x = source_stride = 0;
  }
  source += source_y * source_stride + source_x;

  for (size_t row = 0; row < rows; ++row, target += target_stride, source += source_stride) {
    std::memmove(target, source, columns * sizeof(BltPixel));
    ClearUnusedBytes(target, columns);
  }
  // Logged before the callback, so that `on_write` finds its own write in the list. Reading the
  // screen is not logged but costs time as well: a full 1024x768 frame takes 786432 / 16 = 49152
  // microseconds.
  if (draws) writes.push_back({x, y, columns, rows});
  if (draws && on_write) on_write();
  Scheduler::Get().Spend(Microseconds(columns * rows / kPixelsPerMicrosecond));
  return Status::Success;
}

Status Display::StringToImage(uint32_t flags, const char16_t* text,
                              const efi::FontDisplayInfo* font, efi::ImageOutput** image, size_t x,
                              size_t y, void** rows, size_t* row_count, size_t*) {
  if (!text || !image) return Status::InvalidParameter;
  if (rows) *rows = nullptr;
  if (row_count) *row_count = 0;
  BltPixel colour = font ? font->ForegroundColor & kColourMask : kDefaultTextColour;
  size_t text_width = 0;
  for (const char16_t character : TextView(text)) text_width += GlyphWidth(character);

  // Paints into an image, which is created to fit the text if the caller has none. The block is
  // clipped at the right and bottom edges, and a start beyond them draws nothing yet succeeds.
  if (!(flags & efi::kHiiDirectToScreen)) {
    if (!*image) *image = NewImage(text_width, colour);
    // Text of nothing but spaces takes the background colour, since a block in the foreground
    // colour would show where no glyph is.
    if (font && TextView(text).find_first_not_of(u' ') == TextView::npos) {
      colour = font->BackgroundColor & kColourMask;
    }
    const efi::ImageOutput& target = **image;
    if (x >= target.Width) return Status::Success;
    for (size_t row = y; row < std::min<size_t>(y + efi::kGlyphHeight, target.Height); ++row) {
      std::fill_n(target.Bitmap + row * target.Width + x, std::min(text_width, target.Width - x),
                  colour);
    }
    return Status::Success;
  }
  if (!*image || x >= width() || y >= height()) return Status::InvalidParameter;
  // Logged before Blt runs, so that `on_write` already sees the text. The size is clipped to pass
  // Blt's bounds check; an empty text has no columns, so Blt refuses it, but it stays logged and
  // the call succeeds.
  texts.push_back({text, x, y, colour});
  IgnoreStatus(
      Blt(&colour, BltOperation::VideoFill, 0, 0, x, y, std::min<size_t>(text_width, width() - x),
          std::min<size_t>(efi::kGlyphHeight, height() - y), 0),
      "the fake goes on whatever this returns, as the firmware does");
  return Status::Success;
}

Status Display::GetGlyph(char16_t character, const efi::FontDisplayInfo*, efi::ImageOutput** image,
                         size_t* baseline) {
  // The caller must pass a null image pointer, because a new image is made here. A control
  // character still gets its block, along with the warning.
  if (!image || *image) return Status::InvalidParameter;
  *image = NewImage(GlyphWidth(character), kDefaultTextColour);
  if (baseline) *baseline = 0;
  return character < u' ' ? Status::WarnUnknownGlyph : Status::Success;
}

}  // namespace fake
