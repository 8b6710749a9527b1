#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/efi/graphics_output.h"
#include "platform/efi/hii.h"
#include "platform/result.h"
#include "platform/string_id.h"
#include "platform/text.h"

// Measuring and drawing text in the firmware's own font, as the text console shows it.
namespace engine {

// In cells of eight pixels: a wide glyph takes two, a character without a glyph counts as a blank.
size_t GetTextWidthInCells(TextView text);
// 0 for a string that does not exist.
size_t GetStringWidthInCells(efi::HiiHandle handle, StringId id);

// Splits at CR LF, CR and LF. A break at the very end adds no line.
std::vector<TextView> SplitLines(TextView text);
// The widest of the text's lines.
size_t GetMultiLineWidthInCells(TextView text);

// Forgets the glyph widths measured so far.
void FreeGlyphWidths();

struct RenderedText {
  size_t width = 0;
  size_t height = 0;
  std::vector<efi::BltPixel> pixels;
};

// Draws the first line of the text into a picture of its own size.
Result<RenderedText> RenderStringToImage(TextView text, efi::BltPixel foreground,
                                         efi::BltPixel background);

}  // namespace engine
