/*
 * Parses the input as a JPEG and decodes it if that succeeds.
 */
#include "gfx/codecs/jpeg_image.h"
#include "tests/fuzz/image_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return FuzzImage<gfx::JpegImage>({data, size});
}
