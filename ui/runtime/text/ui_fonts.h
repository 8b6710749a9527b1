#pragma once

#include <optional>

#include "gfx/text/font.h"
#include "platform/guid.h"

namespace ui {

// The firmware files that hold the fonts. A file's GUID is also its font key.
inline constexpr Guid kRegularFont{"10131007-9EDD-469F-A07A-6D875C1FF85F"};
inline constexpr Guid kBoldFont{"5C617E2E-B148-41C2-A6BA-886BC6A09420"};
inline constexpr Guid kLightFont{"F1D5B606-ABF8-4DD1-93F3-165EFB07C8A1"};

using FontKey = std::optional<Guid>;

// Reads the three font files; one that is missing or damaged is skipped.
void LoadUiFonts();

// Frees the fonts and their cached glyphs.
void ReleaseUiFonts();

// The loaded font with that key, else the first loaded one, else the built-in font. The built-in
// font also supplies every glyph that the chosen one lacks. Do not keep the result.
gfx::Font GetUiFont(const FontKey& key, int size);

// The built-in font.
gfx::Font GetDefaultFont(int size);

}  // namespace ui
