#pragma once

#include "platform/guid.h"
#include "ui/runtime/images/image_id.h"

namespace ui {

class View;

// Names a picture: one of an image file by its id or, without an id, a firmware file of its own.
struct ImageSource {
  bool IsSet() const { return id != kNoImageId || file != kUiImageFile; }

  // Has `view` draw the picture, stretched. Does nothing, and says so, when none is named.
  bool ShowIn(View& view) const;

  Guid file = kUiImageFile;
  ImageId id = kNoImageId;
};

}  // namespace ui
