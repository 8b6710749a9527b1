#pragma once

#include <memory>
#include <vector>

#include "gfx/text/font.h"
#include "platform/bytes.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace gfx {

// A TrueType font file and the glyphs rendered from it so far.
class Typeface {
 public:
  // `file` must outlive the typeface, and so must `fallback`, which supplies the glyphs that the
  // file lacks or cannot render.
  explicit Typeface(Bytes file, Typeface* fallback = nullptr);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  // False for a damaged file. Such a typeface has no glyphs of its own.
  bool IsValid() const { return face_ != nullptr; }

  FontMetrics Metrics(int size) const;
  const Glyph& GlyphOf(char32_t code_point, int size);
  void PurgeGlyphs() { glyphs_.clear(); }

 private:
  struct CachedGlyph {
    uint64_t key;
    std::unique_ptr<Glyph> glyph;  // Null when the fallback has it.
  };

  std::unique_ptr<Glyph> Render(char32_t code_point, int size);
  bool LoadGlyph(char32_t code_point, int size);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  Typeface* fallback_;
  int selected_size_ = 0;
  std::vector<CachedGlyph> glyphs_;  // Sorted by key.
};

}  // namespace gfx
