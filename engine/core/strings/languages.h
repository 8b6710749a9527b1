#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_id.h"
#include "platform/text.h"

namespace engine {

inline constexpr std::string_view kFallbackLanguage = "en-US";

struct Language {
  std::string code;
  // The language's own name for itself.
  Text name;
  // A string of the engine's package that holds that name in every language.
  StringId name_id;
};

// The platform's languages, in the order of `PlatformLangCodes`. Never empty; built on first use.
std::span<const Language> Languages();

// Reads the list of languages again.
void InitPlatformLanguage();

std::optional<size_t> FindLanguage(std::string_view code);

// The language in which texts are fetched: `PlatformLang` as it was first read, until the user
// chooses another.
std::string CurrentLanguage();
void SetCurrentLanguage(std::string_view code);

// `PlatformLang` as it is stored now, or the fallback language.
std::string GetPlatformLanguage();

std::vector<std::string_view> SplitLanguages(std::string_view list);

// The code of the ';'-separated `supported` list that suits the first candidate that has one:
// "fr" and "fr-CA" both suit "fr-FR". The answer is a view into `supported`.
std::optional<std::string_view> MatchBestLanguage(std::string_view supported,
                                                  std::span<const std::string_view> candidates);

}  // namespace engine
