#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gfx/bitmap.h"
#include "platform/bytes.h"

// A file that the build made, by its path below build/generated/.
ByteVector Generated(const std::string& path);

ByteVector EncodePng(const gfx::Bitmap& picture);

// A copy of a part of the picture.
Ref<gfx::Bitmap> Crop(const gfx::Bitmap& picture, const gfx::Rect& area);

// The smallest rectangle around the pixels with a channel that differs by more than `tolerance`.
gfx::Rect DifferingArea(const gfx::Bitmap& a, const gfx::Bitmap& b, int tolerance = 0);

// The smallest rectangle around the pixels of `area` that are exactly `pixel`.
gfx::Rect AreaOfColour(const gfx::Bitmap& picture, const gfx::Rect& area, gfx::Pixel pixel);

// Writes build/screenshots/<name>.png, to be looked at.
void SavePicture(const gfx::Bitmap& picture, const std::string& name);

// Saves the picture and compares it with tests/host/references/<name>.png. With
// UPDATE_REFERENCES=1 in the environment it replaces that file: look at it before you commit it.
testing::AssertionResult MatchesReference(const gfx::Bitmap& picture, const std::string& name);

namespace gfx {
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
}  // namespace gfx
