/*
 * Turns PNG bytes into a premultiplied bitmap through libpng, and recognises a PNG by its first
 * eight bytes. DecodePng uses one PngReader per file: it reads the header, asks libpng to convert
 * pixels to blue, green, red, alpha, and then has the rows written straight into the bitmap.
 * libpng pulls its input through OnRead, which shortens rest_, and reports errors through OnError,
 * which jumps back into Call so that Decode returns null.
 */
#include "gfx/codecs/png_image.h"

#include <png.h>

#include <algorithm>
#include <array>

#include "platform/library_call.h"

namespace gfx {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Deflate shrinks at most about 1032 to 1, and a pixel takes at least one bit.
constexpr uint64_t kMostPixelsPerByte = 1032 * 8;

class PngReader {
 public:
  explicit PngReader(Bytes file) : rest_(file) {
    const LibraryCall guard;
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() {
    const LibraryCall guard;
    png_destroy_read_struct(&png_, &info_, nullptr);
  }

  Ref<Bitmap> Decode() {
    if (info_ == nullptr || !Call([this] { ReadHeader(); })) return nullptr;
    // Checked before the bitmap is allocated, so a short file cannot claim a huge size: 100 bytes
    // left allow at most 825,600 pixels.
    if (static_cast<uint64_t>(width_) * height_ > rest_.size() * kMostPixelsPerByte) return nullptr;
    Ref<Bitmap> bitmap = Bitmap::Create(width_, height_);
    if (!bitmap) return nullptr;

    for (int pass = 0; pass < passes_; ++pass) {
      // Each pass of an interlaced image goes over all rows and adds to what earlier passes left
      // there, so premultiplying has to wait until the last one.
      for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<png_bytep>(bitmap->Row(y));
        if (!Call([&] { png_read_row(png_, row, nullptr); })) return nullptr;
      }
    }
    bitmap->PremultiplyPixels();
    return bitmap;
  }

 private:
  // An error jumps out of `calls`, so nothing in there may need a destructor.
  template <typename Calls>
  bool Call(Calls calls) {
    const LibraryCall guard;
    // Armed anew for each call, because the jump is valid only while the function that called
    // setjmp is still running.
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    calls();
    return true;
  }

  void ReadHeader() {
    png_set_read_fn(png_, this, OnRead);
    png_set_user_limits(png_, Bitmap::kMaxSide, Bitmap::kMaxSide);
    // Of the ancillary chunks only transparency matters; this skips all others unread.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png_, info_);

    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
    passes_ = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);

    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    // A longer row would make png_read_row write past the end of the bitmap's row.
    if (png_get_rowbytes(png_, info_) != width_ * sizeof(Pixel)) png_error(png_, "");
  }

  static void OnRead(png_structp png, png_bytep buffer, size_t size) {
    Bytes& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest_;
    if (size > rest.size()) png_error(png, "");
    std::copy_n(rest.begin(), size, buffer);
    rest = rest.subspan(size);
  }
  static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void OnWarning(png_structp, png_const_charp) {}

  Bytes rest_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int passes_ = 0;
};

}  // namespace

bool HasPngSignature(Bytes file) {
  return file.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), file.begin());
}

Ref<Bitmap> DecodePng(Bytes file) { return PngReader(file).Decode(); }

}  // namespace gfx
