/*
 * Decodes the input as a PNG and ignores what comes back.
 */
#include "gfx/codecs/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gfx::DecodePng({data, size});
  return 0;
}
