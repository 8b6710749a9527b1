#pragma once

#include <vector>

#include "platform/bytes.h"

// Decodes whatever `Image` accepts into a block of exactly its size.
template <typename Image>
int FuzzImage(Bytes file) {
  if (const auto image = Image::Parse(file)) {
    std::vector<uint32_t> pixels(size_t{image->width()} * image->height());
    IgnoreStatus(image->Decode(pixels), "any outcome is fine, as long as nothing breaks");
  }
  return 0;
}
