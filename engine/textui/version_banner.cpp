#include "engine/textui/version_banner.h"

#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "platform/format.h"
#include "platform/protocols/firmware_version.h"
#include "platform/services.h"
#include "strings/textui.h"

namespace textui {
namespace {

// Each number holds one decimal digit per hexadecimal digit, so that "%x" prints it.
struct Version {
  uint64_t major;
  uint64_t minor;
  uint64_t build;
  uint64_t year;
};

constexpr Version kBuiltInVersion = {0x1, 0x10, 0x0100, 0x2026};

Version FirmwareVersion() {
  constexpr TextView kShape = u"M.mm.bbbb.yyyy";

  auto* provider = LocateProtocol<FirmwareVersionProtocol>();
  if (!provider) return kBuiltInVersion;
  const TextView text = TextAt(provider->GetText(FirmwareVersionProtocol::kVersionItem));
  if (text.size() < kShape.size()) return kBuiltInVersion;

  const auto field = [&](TextView name) {
    return ParseUnsigned(text.substr(kShape.find(name), name.size()), 16).value_or(0);
  };
  return {field(u"M"), field(u"mm"), field(u"bbbb"), field(u"yyyy")};
}

// Replaces a format of the engine's package by its filled-in text. False when it is missing.
bool FillIn(StringId id, const engine::Language& language, Text (*fill)(TextView format)) {
  const efi::HiiHandle package = engine::EngineHiiHandle();
  const std::optional<Text> format = engine::GetHiiString(package, id, language.code);
  if (format) engine::SetHiiString(package, id, language.code, fill(*format));
  return format.has_value();
}

Text FormatTitleLine(TextView format) { return FormatWideString(format, kBuiltInVersion.year); }

}  // namespace

Text FormatVersionString(TextView format) {
  const Version version = FirmwareVersion();
  return FormatWideString(format, version.major, version.minor, version.build, version.year);
}

void UpdateVersionStrings() {
  for (const engine::Language& language : engine::Languages()) {
    FillIn(strings::VersionLine, language, FormatVersionString);
  }
}

void SetVersionBanner() {
  for (const engine::Language& language : engine::Languages()) {
    if (!FillIn(strings::VersionLine, language, FormatVersionString)) return;
    if (!FillIn(strings::TitleLine, language, FormatTitleLine)) return;
  }
}

}  // namespace textui
