#include "engine/textui/images/blt_converters.h"

#include "gfx/codecs/bmp_image.h"
#include "gfx/codecs/jpeg_image.h"
#include "platform/efi/graphics_output.h"

namespace textui {
namespace {

template <typename Image>
Result<BltPicture> ConvertToBlt(Bytes file) {
  constexpr efi::BltPixel kColourBits = 0x00FFFFFF;

  ASSIGN_OR_RETURN(const Image image, Image::Parse(file));
  const size_t count = size_t{image.width()} * image.height();
  ASSIGN_OR_RETURN(Buffer buffer, Buffer::Allocate(count * sizeof(efi::BltPixel)));
  const std::span pixels(reinterpret_cast<efi::BltPixel*>(buffer.data()), count);
  RETURN_IF_ERROR(image.Decode(pixels));
  for (efi::BltPixel& pixel : pixels) pixel &= kColourBits;
  return BltPicture{image.width(), image.height(), std::move(buffer)};
}

}  // namespace

Result<BltPicture> ConvertBmpToBlt(Bytes file) { return ConvertToBlt<gfx::BmpImage>(file); }

Result<BltPicture> ConvertJpegToBlt(Bytes file) { return ConvertToBlt<gfx::JpegImage>(file); }

}  // namespace textui
