/*
 * Gives the picture tests their files, their comparisons and their failure messages. AreaWhere
 * scans a rectangle and grows a result around the pixels that meet a condition; DifferingArea and
 * AreaOfColour are built on it. MatchesReference ties the rest together: it saves the picture,
 * replaces the reference on request, decodes it and reports where the two differ.
 */
#include "tests/host/gfx/pictures.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "gfx/codecs/png_image.h"
#include "tests/host/fake/project_files.h"

namespace {

// Enough for another version of the font renderer or the SVG renderer to round differently.
constexpr int kReferenceTolerance = 8;

template <typename Predicate>
gfx::Rect AreaWhere(const gfx::Rect& area, Predicate holds) {
  gfx::Rect found;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Found starts out empty, and one-pixel rectangles are joined to it, so it stays empty when
      // no pixel matches.
      if (holds(x, y)) found = found.Joined(gfx::Rect::FromSize(x, y, 1, 1));
    }
  }
  return found;
}

}  // namespace

ByteVector Generated(const std::string& path) {
  return fake::ReadHostFile(fake::BuildPath("generated/" + path));
}

ByteVector EncodePng(const gfx::Bitmap& picture) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.Width()),
                  .height = static_cast<png_uint_32>(picture.Height()),
                  .format = PNG_FORMAT_BGRA};
  // An upper bound, so one call is enough. The writer takes size as the room it has and gives back
  // the length it used, to which the file is then cut.
  size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  ByteVector file(size);
  if (!png_image_write_to_memory(&image, file.data(), &size, false, picture.Row(0), 0, nullptr)) {
    fake::Die(image.message);
  }
  file.resize(size);
  return file;
}

Ref<gfx::Bitmap> Crop(const gfx::Bitmap& picture, const gfx::Rect& area) {
  // Cut to the picture first, so the copy can be smaller than the area asked for, and no row is
  // read outside its bounds.
  const gfx::Rect part = area.Intersected(picture.Bounds());
  Ref<gfx::Bitmap> copy = gfx::Bitmap::Create(part.Width(), part.Height());
  for (int y = part.top; y < part.bottom; ++y) {
    std::copy_n(picture.Row(y) + part.left, part.Width(), copy->Row(y - part.top));
  }
  return copy;
}

gfx::Rect DifferingArea(const gfx::Bitmap& a, const gfx::Bitmap& b, int tolerance) {
  // Pictures of different sizes differ as a whole; the pixel comparison below needs equal bounds.
  if (a.Bounds() != b.Bounds()) return a.Bounds().Joined(b.Bounds());
  const auto differs = [&](int x, int y) {
    for (const auto channel : {gfx::AlphaOf, gfx::RedOf, gfx::GreenOf, gfx::BlueOf}) {
      // Each channel is judged on its own: with a tolerance of 8, a difference of 8 passes and 9
      // counts.
      if (std::abs(channel(a.At(x, y)) - channel(b.At(x, y))) > tolerance) return true;
    }
    return false;
  };
  gfx::Rect found;
  for (int y = 0; y < a.Height(); ++y) {
    // Most rows tend to be equal, and this skips them without looking at their channels.
    if (std::memcmp(a.Row(y), b.Row(y), a.RowBytes()) == 0) continue;
    found = found.Joined(AreaWhere({0, y, a.Width(), y + 1}, differs));
  }
  return found;
}

gfx::Rect AreaOfColour(const gfx::Bitmap& picture, const gfx::Rect& area, gfx::Pixel pixel) {
  return AreaWhere(area.Intersected(picture.Bounds()),
                   [&](int x, int y) { return picture.At(x, y) == pixel; });
}

void SavePicture(const gfx::Bitmap& picture, const std::string& name) {
  fake::WriteHostFile(fake::BuildPath("screenshots/" + name + ".png"), EncodePng(picture));
}

testing::AssertionResult MatchesReference(const gfx::Bitmap& picture, const std::string& name) {
  // Saved before any comparison, so that the picture is there to look at when the test fails.
  SavePicture(picture, name);
  const std::string path = fake::SourcePath("tests/host/references/" + name + ".png");
  // Only the presence of the variable counts, so even a value of 0 updates. The new file is read
  // back below like any other reference.
  if (std::getenv("UPDATE_REFERENCES")) fake::WriteHostFile(path, EncodePng(picture));
  const Ref<gfx::Bitmap> reference =
      std::filesystem::exists(path) ? gfx::DecodePng(fake::ReadHostFile(path)) : nullptr;
  if (!reference) return testing::AssertionFailure() << "there is no picture in " << path;

  const gfx::Rect difference = DifferingArea(picture, *reference, kReferenceTolerance);
  if (difference.IsEmpty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "build/screenshots/" << name << ".png differs from " << path
                                     << " in " << testing::PrintToString(difference);
}

// GoogleTest finds these by the namespace of their argument, so they must be in gfx.
void gfx::PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.Width() << 'x' << rect.Height() << " at " << testing::PrintToString(rect.TopLeft());
}

void gfx::PrintTo(const Point& point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}
