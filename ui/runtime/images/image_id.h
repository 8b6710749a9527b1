#pragma once

#include <cstdint>

#include "platform/guid.h"

namespace ui {

// Names a picture of the image resource protocol. The build makes named ids: see docs/artwork.md.
using ImageId = uint16_t;

// In place of an id: the picture is the firmware file itself.
inline constexpr ImageId kNoImageId = 0;

inline constexpr Guid kUiImageFile{"CC5840D2-D8EA-459E-BAF4-349AC710EBBE"};

}  // namespace ui
