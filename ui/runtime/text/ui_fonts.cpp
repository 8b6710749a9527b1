#include "ui/runtime/text/ui_fonts.h"

#include <memory>
#include <vector>

#include "gfx/text/typeface.h"
#include "platform/firmware_volume.h"
#include "platform/singleton.h"
#include "ui/runtime/files/file_object.h"

namespace ui {
namespace {

struct LoadedFont {
  LoadedFont(const Guid& name, Buffer contents, gfx::Typeface& fallback)
      : key(name), file(std::move(contents)), typeface(file, &fallback) {}

  Guid key;
  Buffer file;
  gfx::Typeface typeface;
};

struct UiFontTable {
  gfx::Typeface built_in{BuiltInFontFile()};
  std::vector<std::unique_ptr<LoadedFont>> loaded;
};

UiFontTable& Fonts() { return Singleton<UiFontTable>(); }

}  // namespace

void LoadUiFonts() {
  Fonts().loaded.clear();
  for (const Guid& key : {kRegularFont, kBoldFont, kLightFont}) {
    Result<Buffer> file = ReadFirmwareSection(key);
    if (!file) continue;
    auto font = std::make_unique<LoadedFont>(key, std::move(*file), Fonts().built_in);
    if (font->typeface.IsValid()) Fonts().loaded.push_back(std::move(font));
  }
}

void ReleaseUiFonts() {
  Fonts().loaded.clear();
  Fonts().built_in.PurgeGlyphs();
}

gfx::Font GetUiFont(const FontKey& key, int size) {
  const auto& loaded = Fonts().loaded;
  for (const auto& font : loaded) {
    if (font->key == key) return {font->typeface, size};
  }
  return loaded.empty() ? GetDefaultFont(size) : gfx::Font(loaded.front()->typeface, size);
}

gfx::Font GetDefaultFont(int size) { return {Fonts().built_in, size}; }

}  // namespace ui
