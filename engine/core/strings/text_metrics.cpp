#include "engine/core/strings/text_metrics.h"

#include <algorithm>

#include "platform/efi/hii.h"
#include "platform/pool.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace engine {
namespace {

constexpr TextView kLineBreak = u"\r\n";

// The width in pixels of each character, asked of the firmware once.
class GlyphWidths {
 public:
  // Nothing when the font fails.
  std::optional<uint8_t> Get(char16_t character) {
    if (character >= widths_.size()) widths_.resize(AlignUp(character + 1, kGrowth));
    if (!widths_[character]) {
      const auto width = Measure(character);
      if (!width) return std::nullopt;
      widths_[character] = *width;
    }
    return widths_[character];
  }

  void Clear() { widths_ = ByteVector(); }

 private:
  static constexpr size_t kGrowth = 256;

  std::optional<uint8_t> Measure(char16_t character) {
    auto* font = LocateProtocol<efi::HiiFontProtocol>();
    efi::ImageOutput* glyph = nullptr;
    if (!font || IsError(font->GetGlyph(font, character, nullptr, &glyph, nullptr))) {
      return std::nullopt;
    }
    if (!glyph) return character == u' ' ? efi::kGlyphWidth : Get(u' ');
    const PoolPtr<efi::ImageOutput> image(glyph);
    const PoolPtr<efi::BltPixel> bitmap(glyph->Bitmap);
    return static_cast<uint8_t>(glyph->Width);
  }

  ByteVector widths_;  // 0 for a character not measured yet.
};

GlyphWidths& Widths() { return Singleton<GlyphWidths>(); }

size_t GetTextWidthInPixels(TextView text) {
  size_t total = 0;
  for (const char16_t character : text) {
    const auto width = Widths().Get(character);
    if (!width) break;
    total += *width;
  }
  return total;
}

}  // namespace

size_t GetTextWidthInCells(TextView text) { return GetTextWidthInPixels(text) / efi::kGlyphWidth; }

std::vector<TextView> SplitLines(TextView text) {
  std::vector<TextView> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of(kLineBreak)));
    text.remove_prefix(lines.back().size());
    if (!text.empty()) text.remove_prefix(text.starts_with(kLineBreak) ? kLineBreak.size() : 1);
  }
  return lines;
}

size_t GetMultiLineWidthInCells(TextView text) {
  size_t widest = 0;
  for (TextView line : SplitLines(text)) widest = std::max(widest, GetTextWidthInCells(line));
  return widest;
}

void FreeGlyphWidths() { Widths().Clear(); }

Result<RenderedText> RenderStringToImage(TextView text, efi::BltPixel foreground,
                                         efi::BltPixel background) {
  auto* font = LocateProtocol<efi::HiiFontProtocol>();
  if (!font) return Status::NotFound;

  const Text line(text.substr(0, text.find_first_of(kLineBreak)));
  const size_t width = std::min<size_t>(GetTextWidthInPixels(line), UINT16_MAX);
  RenderedText picture{width, efi::kGlyphHeight, {}};
  if (width == 0) return picture;
  picture.pixels.assign(picture.width * picture.height, background);

  efi::ImageOutput canvas{static_cast<uint16_t>(width), efi::kGlyphHeight, {picture.pixels.data()}};
  efi::ImageOutput* target = &canvas;
  const efi::FontDisplayInfo colours{foreground, background};
  RETURN_IF_ERROR(font->StringToImage(font, efi::kHiiOutClip | efi::kHiiIgnoreIfNoGlyph,
                                      line.c_str(), &colours, &target, 0, 0, nullptr, nullptr,
                                      nullptr));
  return picture;
}

}  // namespace engine
