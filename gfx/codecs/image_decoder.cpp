#include "gfx/codecs/image_decoder.h"

#include "gfx/codecs/bmp_image.h"
#include "gfx/codecs/jpeg_image.h"
#include "gfx/codecs/png_image.h"

namespace gfx {
namespace {

bool HasJpegSignature(Bytes file) {
  constexpr std::array<uint8_t, 3> kSignature{0xFF, 0xD8, 0xFF};
  return file.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

template <typename Image>
Ref<Bitmap> DecodeOpaque(const Image& image) {
  Ref<Bitmap> bitmap =
      Bitmap::Create(static_cast<int>(image.width()), static_cast<int>(image.height()));
  if (!bitmap || IsError(image.Decode(bitmap->Pixels()))) return nullptr;
  bitmap->SetOpaque(true);
  return bitmap;
}

// The pictures of the UI are JFIF files without restart intervals: anything else is refused.
Result<JpegImage> ParseJfifMarkers(Bytes file) {
  ASSIGN_OR_RETURN(JpegImage image, JpegImage::Parse(file));
  if (!image.has_jfif_marker() || image.has_restart_interval()) return Status::Unsupported;
  return image;
}

Ref<Bitmap> DecodeJfifScan(Bytes file) {
  const Result<JpegImage> image = ParseJfifMarkers(file);
  if (!image) return nullptr;
  return DecodeOpaque(*image);
}

Ref<Bitmap> DecodeBmp(Bytes file) {
  const Result<BmpImage> image = BmpImage::Parse(file);
  if (!image) return nullptr;
  return DecodeOpaque(*image);
}

}  // namespace

Ref<Bitmap> DecodeImage(Bytes file) {
  if (HasJpegSignature(file)) return DecodeJfifScan(file);
  if (HasPngSignature(file)) return DecodePng(file);
  return DecodeBmp(file);
}

}  // namespace gfx
