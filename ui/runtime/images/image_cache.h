#pragma once

#include <string_view>

#include "gfx/bitmap.h"
#include "platform/bytes.h"
#include "ui/runtime/images/image_id.h"

// Every picture is decoded once and then shared. A load that fails gives the placeholder, which is
// null on most machines, and is tried again the next time.
namespace ui {

Ref<gfx::Bitmap> GetInvalidImage();

// `url` is a name that FileOpen takes.
Ref<gfx::Bitmap> GetImageByFileName(std::string_view url);

// With an id, the picture that the image resource protocol serves (ids are unique across files);
// with kNoImageId, the raw section of the firmware file.
Ref<gfx::Bitmap> GetImageByGuid(const Guid& file, ImageId id);
inline Ref<gfx::Bitmap> GetUiImage(ImageId id) { return GetImageByGuid(kUiImageFile, id); }

// Copies 32-bit ARGB pixels into a new bitmap that replaces the one cached under `key`. What
// `pixels` does not cover stays transparent.
Ref<gfx::Bitmap> GetImageFromPixels(Bytes pixels, int width, int height, const Guid& key);

}  // namespace ui
