#pragma once

#include <cstdint>
#include <span>

#include "platform/buffer.h"
#include "platform/bytes.h"
#include "platform/result.h"

namespace textui {

// Pixels as Graphics Output takes them: blue, green, red and a zero byte, top row first.
struct BltPicture {
  uint32_t width = 0;
  uint32_t height = 0;
  Buffer pixels;
};

// Unsupported for a damaged file or a kind that the decoders do not read; OutOfResources when
// there is no room for the pixels.
Result<BltPicture> ConvertBmpToBlt(Bytes file);
Result<BltPicture> ConvertJpegToBlt(Bytes file);

}  // namespace textui
