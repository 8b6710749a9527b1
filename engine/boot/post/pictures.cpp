/*
 * Decodes BMP and JPEG files and draws them on the POST screen. DrawImageAt chains the two steps,
 * and DrawPicture applies the chosen fitting before the pixels go to BltImage.
 */
#include "engine/boot/post/pictures.h"

#include "engine/boot/post/graphics.h"
#include "platform/byte_reader.h"

namespace boot {
namespace {

// The first two bytes as a little-endian number: a BMP begins with 42 4D, a JPEG with FF D8.
constexpr uint16_t kBmpMagic = 0x4D42;
constexpr uint16_t kJpegMagic = 0xD8FF;

Result<Rect> DrawScaled(const textui::BltPicture& picture, Size screen, Position position) {
  const Size source = {picture.width, picture.height};
  const Size size = FitLogo(source, screen);
  ASSIGN_OR_RETURN(Buffer pixels,
                   Buffer::Allocate(size.width * size.height * sizeof(efi::BltPixel)));
  ScaleImage(picture.pixels, source, pixels, size);
  // For this placement the caller's y is replaced, so the logo's middle sits at the golden
  // section.
  if (position.placement == Placement::TopCentre) {
    position.y = GoldenSectionTop(size.height, screen.height);
  }
  return BltImage(pixels, size, position);
}

}  // namespace

Result<textui::BltPicture> DecodePicture(Bytes file) {
  if (!LocateGop()) return Status::Unsupported;
  const std::optional<uint16_t> magic = ReadAt<uint16_t>(file);
  if (magic == kBmpMagic) return textui::ConvertBmpToBlt(file);
  if (magic == kJpegMagic) return textui::ConvertJpegToBlt(file);
  return Status::Unsupported;
}

Rect DrawPicture(const textui::BltPicture& picture, Position position, Fitting fitting) {
  const Size size = {picture.width, picture.height};
  if (picture.pixels.empty()) return {};
  if (fitting == Fitting::ChangeMode && !size.FitsInto(GetScreenResolution())) {
    FindClosestGraphicsMode(size);
  }
  // Read again, because the mode may just have changed.
  const Size screen = GetScreenResolution();

  if (fitting == Fitting::Scale) {
    const Result<Rect> drawn = DrawScaled(picture, screen, position);
    // Without memory for the scaled copy, the picture is drawn at its own size.
    return drawn ? *drawn : BltImage(picture.pixels, size, position);
  }
  return size.FitsInto(screen) ? BltImage(picture.pixels, size, position) : Rect{};
}

// Only a decoding failure is an error; a decoded picture that does not fit gives success with an
// empty rectangle.
Result<Rect> DrawImageAt(Bytes file, const Position& position, Fitting fitting) {
  ASSIGN_OR_RETURN(const textui::BltPicture picture, DecodePicture(file));
  return DrawPicture(picture, position, fitting);
}

}  // namespace boot
