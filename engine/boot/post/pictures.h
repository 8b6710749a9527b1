#pragma once

#include "engine/boot/post/image_geometry.h"
#include "engine/textui/images/blt_converters.h"
#include "platform/bytes.h"
#include "platform/result.h"

// BMP and JPEG files on the POST screen.
namespace boot {

// What happens to make a picture fit. One that is still larger than the screen is not drawn.
enum class Fitting {
  None,
  ChangeMode,  // A picture larger than the screen gets the closest mode.
  Scale,       // Any picture gets the size of a logo.
};

// Unsupported for any other kind of file, and without a display.
Result<textui::BltPicture> DecodePicture(Bytes file);

// Both return the part of the screen that they cover.
Rect DrawPicture(const textui::BltPicture& picture, Position position, Fitting fitting);
Result<Rect> DrawImageAt(Bytes file, const Position& position, Fitting fitting);

}  // namespace boot
