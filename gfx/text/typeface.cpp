/*
 * Renders single glyphs from a TrueType file held in memory, through a FreeType library of its
 * own, and keeps the results. A lookup searches the sorted cache first; on a miss it loads the
 * outline, renders it, copies the coverage out of FreeType's slot and stores the copy, or stores a
 * null that sends the request on to the fallback typeface. The selected pixel size is state of the
 * face, so it is remembered between lookups.
 */
#include "gfx/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cstdlib>

#include "platform/library_call.h"

// Naming the three modules keeps all the others out of the image.
extern "C" const FT_Module_Class sfnt_module_class;
extern "C" const FT_Module_Class tt_driver_class;
extern "C" const FT_Module_Class ft_smooth_renderer_class;

// The packaged FreeType can unpack web fonts with Brotli. We have none, so this always fails.
extern "C" [[gnu::weak]] int BrotliDecoderDecompress(size_t, const uint8_t*, size_t*, uint8_t*) {
  return 0;
}

namespace gfx {
namespace {

constexpr int kFractionBits = 6;  // FreeType counts in 64ths of a pixel.
constexpr int kLargestGlyphInEms = 4;

constexpr FT_MemoryRec_ kMemory{
    .user = nullptr,
    .alloc = [](FT_Memory, long size) { return std::malloc(size); },
    .free = [](FT_Memory, void* block) { std::free(block); },
    .realloc = [](FT_Memory, long, long size, void* block) { return std::realloc(block, size); },
};

// Rounds to the nearest pixel, halves upwards: 95 gives (95 + 32) >> 6 = 1, and 96, a pixel and a
// half, gives 2.
int WholePixels(FT_Pos length) {
  return static_cast<int>((length + (1 << (kFractionBits - 1))) >> kFractionBits);
}

// FreeType opens a file that was cut short, and then draws every glyph as a blank.
bool HasOutlines(FT_Face face) {
  FT_ULong length = 0;
  return FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &length) == FT_Err_Ok;
}

Mask CopyCoverage(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& bitmap = slot.bitmap;
  // FreeType measures bitmap_top upwards from the baseline, while y grows downwards here, hence
  // the minus.
  const Rect bounds = Rect::FromSize(slot.bitmap_left, -slot.bitmap_top,
                                     static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  Mask mask(bounds);
  mask.Generate(bounds, [&](int x, int y) {
    return bitmap.buffer[(y - bounds.top) * bitmap.pitch + (x - bounds.left)];
  });
  return mask;
}

}  // namespace

Typeface::Typeface(Bytes file, Typeface* fallback) : fallback_(fallback) {
  const LibraryCall guard;
  if (FT_New_Library(const_cast<FT_Memory>(&kMemory), &library_) != FT_Err_Ok) return;
  // FT_New_Library starts without modules, so these must be in place before a face is opened.
  for (const auto* module : {&tt_driver_class, &sfnt_module_class, &ft_smooth_renderer_class}) {
    FT_Add_Module(library_, module);
  }
  FT_Face face = nullptr;
  const auto size = static_cast<FT_Long>(file.size());
  if (FT_New_Memory_Face(library_, file.data(), size, 0, &face) != FT_Err_Ok) return;
  if (HasOutlines(face) && face->charmap != nullptr && face->units_per_EM != 0) face_ = face;
}

Typeface::~Typeface() {
  const LibraryCall guard;
  // This also closes the face, including one that the constructor opened but did not accept.
  FT_Done_Library(library_);
}

FontMetrics Typeface::Metrics(int size) const {
  if (!IsValid()) return {};
  const float scale = static_cast<float>(size) / face_->units_per_EM;
  // With 1000 units per em, ascender 800, descender -200 and height 1100, size 20 gives ascent
  // -16, descent 4 and leading 2.
  return {.ascent = -face_->ascender * scale,
          .descent = -face_->descender * scale,
          .leading = (face_->height - face_->ascender + face_->descender) * scale};
}

const Glyph& Typeface::GlyphOf(char32_t code_point, int size) {
  const uint64_t key = static_cast<uint64_t>(size) << 32 | code_point;
  auto entry = std::partition_point(glyphs_.begin(), glyphs_.end(),
                                    [key](const CachedGlyph& cached) { return cached.key < key; });
  if (entry == glyphs_.end() || entry->key != key) {
    // The vector may move its entries on insertion, but each glyph has its own allocation, so
    // references handed out earlier hold until a purge.
    entry = glyphs_.insert(entry, {key, Render(code_point, size)});
  }
  return entry->glyph ? *entry->glyph : fallback_->GlyphOf(code_point, size);
}

std::unique_ptr<Glyph> Typeface::Render(char32_t code_point, int size) {
  if (!LoadGlyph(code_point, size)) return fallback_ ? nullptr : std::make_unique<Glyph>();
  const FT_GlyphSlotRec& slot = *face_->glyph;
  return std::make_unique<Glyph>(Glyph{.mask = CopyCoverage(slot),
                                       .advance = WholePixels(slot.advance.x),
                                       .left_delta = static_cast<int>(slot.lsb_delta),
                                       .right_delta = static_cast<int>(slot.rsb_delta)});
}

// Leaves the rendered glyph in the face's slot.
bool Typeface::LoadGlyph(char32_t code_point, int size) {
  if (!IsValid()) return false;
  const LibraryCall guard;
  const FT_UInt index = FT_Get_Char_Index(face_, code_point);
  // Index 0 is the font's missing-glyph shape, drawn only when there is no fallback to ask.
  if (index == 0 && fallback_ != nullptr) return false;

  if (size != selected_size_) {
    // Cleared first, so that after a failed change the next call does not take the old size for
    // the selected one.
    selected_size_ = 0;
    if (FT_Set_Pixel_Sizes(face_, 0, size) != FT_Err_Ok) return false;
    selected_size_ = size;
  }
  if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != FT_Err_Ok) {
    return false;
  }
  // A damaged outline must not decide how much memory its bitmap takes.
  const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
  // At size 16 the limit is 64 pixels for either side. The metrics are known before rendering,
  // which is what allocates the bitmap.
  if (WholePixels(std::max(metrics.width, metrics.height)) > kLargestGlyphInEms * size)
    return false;
  return FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == FT_Err_Ok;
}

}  // namespace gfx
