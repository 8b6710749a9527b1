#include "engine/core/strings/languages.h"

#include <vector>

#include "engine/core/strings/hii_strings.h"
#include "platform/singleton.h"
#include "platform/variables/page_variables.h"

namespace engine {
namespace {

// Every string package holds the name of its language here.
constexpr StringId kLanguageName{1};

struct LanguageState {
  std::vector<Language> table;
  std::string current;
};

LanguageState& LanguagesKept() { return Singleton<LanguageState>(); }

std::string ReadAsciiVariable(const VariableId& id) {
  const Result<Buffer> value = ReadVariableAlloc(id);
  return value ? std::string(AsciiFromField(value->bytes())) : std::string();
}

// Whether the two agree through at least one '-' of the candidate.
bool SharesPrimaryTag(std::string_view code, std::string_view candidate) {
  const size_t dash = candidate.find('-');
  return dash != std::string_view::npos && code.starts_with(candidate.substr(0, dash + 1));
}

std::optional<std::string_view> MatchCandidate(std::span<const std::string_view> codes,
                                               std::string_view candidate) {
  std::optional<std::string_view> related;
  for (const std::string_view code : codes) {
    if (code.starts_with(candidate)) return code;
    if (SharesPrimaryTag(code, candidate)) related = code;
  }
  return related;
}

}  // namespace

std::vector<std::string_view> SplitLanguages(std::string_view list) {
  std::vector<std::string_view> codes;
  while (!list.empty()) {
    const std::string_view code = list.substr(0, list.find(';'));
    if (!code.empty()) codes.push_back(code);
    list.remove_prefix(std::min(code.size() + 1, list.size()));
  }
  return codes;
}

std::span<const Language> Languages() {
  if (LanguagesKept().table.empty()) InitPlatformLanguage();
  return LanguagesKept().table;
}

void InitPlatformLanguage() {
  std::string list = ReadAsciiVariable(page_variable::kPlatformLangCodes);
  if (SplitLanguages(list).empty()) list = GetPlatformLanguage();
  if (SplitLanguages(list).empty()) list = kFallbackLanguage;

  // Entries are filled in place, so that their strings are reused when the list is read again.
  const std::vector<std::string_view> codes = SplitLanguages(list);
  std::vector<Language>& table = LanguagesKept().table;
  table.resize(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    Language& language = table[i];
    if (language.code == codes[i]) continue;
    language.code = codes[i];
    language.name =
        GetHiiString(EngineHiiHandle(), kLanguageName, codes[i]).value_or(Widen(codes[i]));
    language.name_id = AddStringAllLanguages(EngineHiiHandle(), language.name);
  }
}

std::optional<size_t> FindLanguage(std::string_view code) {
  const std::span<const Language> languages = Languages();
  for (size_t i = 0; i < languages.size(); ++i) {
    if (languages[i].code == code) return i;
  }
  return std::nullopt;
}

std::string CurrentLanguage() {
  std::string& current = LanguagesKept().current;
  if (current.empty()) current = ReadAsciiVariable(page_variable::kPlatformLang);
  return current.empty() ? std::string(kFallbackLanguage) : current;
}

void SetCurrentLanguage(std::string_view code) { LanguagesKept().current = code; }

std::string GetPlatformLanguage() {
  const std::string stored = ReadAsciiVariable(page_variable::kPlatformLang);
  return stored.empty() ? std::string(kFallbackLanguage) : stored;
}

std::optional<std::string_view> MatchBestLanguage(std::string_view supported,
                                                  std::span<const std::string_view> candidates) {
  const std::vector<std::string_view> codes = SplitLanguages(supported);
  for (std::string_view candidate : candidates) {
    candidate = candidate.substr(0, candidate.find(';'));
    if (candidate.empty()) continue;
    if (const auto match = MatchCandidate(codes, candidate)) return match;
  }
  return std::nullopt;
}

}  // namespace engine
