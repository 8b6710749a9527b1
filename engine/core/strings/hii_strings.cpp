#include "engine/core/strings/hii_strings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine_state.h"
#include "engine/core/strings/languages.h"
#include "platform/secret.h"
#include "platform/services.h"

namespace engine {
namespace {

// Most strings and language lists fit, so that they take one call instead of two.
constexpr size_t kUsualLength = 80;
// Marks a pseudo-language that holds keywords for programs.
constexpr std::string_view kPrivateLanguagePrefix = "x-";

// The strings of one package list.
class StringPackage {
 public:
  explicit StringPackage(efi::HiiHandle handle)
      : handle_(reinterpret_cast<uintptr_t>(handle) == UINTPTR_MAX ? EngineHiiHandle() : handle),
        protocol_(LocateProtocol<efi::HiiStringProtocol>()) {}

  bool exists() const { return handle_ && protocol_; }

  std::string SupportedLanguages() const {
    std::string list;
    const Status status = Fetch(list, [&](char* data, size_t* size) {
      return protocol_->GetLanguages(protocol_, handle_, data, size);
    });
    return IsOk(status) ? list : std::string();
  }

  std::optional<Text> Get(StringId id, std::string_view language) const {
    const std::string code(language);
    Text text;
    const Status status = Fetch(text, [&](char16_t* data, size_t* size) {
      return protocol_->GetString(protocol_, code.c_str(), handle_, id, data, size, nullptr);
    });
    if (IsError(status)) return std::nullopt;
    return text;
  }

  StringId Set(StringId id, std::string_view language, const char16_t* text) const {
    const std::string code(language);
    const Status status =
        id == kNewString
            ? protocol_->NewString(protocol_, handle_, &id, code.c_str(), nullptr, text, nullptr)
            : protocol_->SetString(protocol_, handle_, id, code.c_str(), text, nullptr);
    return IsOk(status) ? id : kNoString;
  }

 private:
  // Reads a terminated text through a call that says how many bytes it needs.
  template <typename String, typename Read>
  static Status Fetch(String& text, Read read) {
    constexpr size_t kCharacterSize = sizeof(typename String::value_type);
    text.resize(kUsualLength);
    size_t size = text.size() * kCharacterSize;
    Status status = read(text.data(), &size);
    if (status == Status::BufferTooSmall) {
      text.resize(size / kCharacterSize + 1);
      status = read(text.data(), &size);
    }
    text.resize(String::traits_type::length(text.c_str()));
    return status;
  }

  efi::HiiHandle handle_;
  efi::HiiStringProtocol* protocol_;
};

std::vector<std::string_view> SpokenLanguages(std::string_view supported) {
  std::vector<std::string_view> codes = SplitLanguages(supported);
  std::erase_if(codes, [](auto code) { return code.starts_with(kPrivateLanguagePrefix); });
  return codes;
}

// The string in the first of the package's languages that has it.
std::optional<Text> GetStringInAnySupportedLanguage(const StringPackage& package,
                                                    std::string_view supported, StringId id) {
  for (const std::string_view code : SplitLanguages(supported)) {
    if (auto text = package.Get(id, code)) return text;
  }
  return std::nullopt;
}

std::optional<Text> GetInClosestLanguage(const StringPackage& package, StringId id,
                                         std::string_view wanted) {
  const std::string supported = package.SupportedLanguages();
  const std::string current = CurrentLanguage();
  for (const std::string_view candidate : {wanted, std::string_view(current), kFallbackLanguage}) {
    const auto code = MatchBestLanguage(supported, {&candidate, 1});
    if (!code || code == wanted) continue;
    if (auto text = package.Get(id, *code)) return text;
  }
  return GetStringInAnySupportedLanguage(package, supported, id);
}

// The first language but `origin` that refuses the string, if any.
std::optional<std::string_view> SetInOtherLanguages(const StringPackage& package,
                                                    std::span<const std::string_view> languages,
                                                    std::string_view origin, StringId id,
                                                    const char16_t* text) {
  for (const std::string_view language : languages) {
    if (language != origin && package.Set(id, language, text) == kNoString) return language;
  }
  return std::nullopt;
}

}  // namespace

efi::HiiHandle EngineHiiHandle() { return TheEngineState().hii_handle(); }

std::optional<Text> GetHiiString(efi::HiiHandle handle, StringId id) {
  return GetHiiString(handle, id, CurrentLanguage());
}

std::optional<Text> GetHiiString(efi::HiiHandle handle, StringId id, std::string_view language) {
  const StringPackage package(handle);
  if (!package.exists() || id == kNewString || id == kNoString) return std::nullopt;
  if (auto text = package.Get(id, language)) return text;
  return GetInClosestLanguage(package, id, language);
}

Text GetText(efi::HiiHandle handle, StringId id) {
  return GetHiiString(handle, id).value_or(Text());
}

Text GetText(StringId id) { return GetText(EngineHiiHandle(), id); }

StringId SetHiiString(efi::HiiHandle handle, StringId id, std::string_view language,
                      TextView text) {
  const StringPackage package(handle);
  if (!package.exists()) return kNoString;
  const std::string supported = package.SupportedLanguages();
  const auto code = MatchBestLanguage(supported, {&language, 1});
  return code ? package.Set(id, *code, Text(text).c_str()) : kNoString;
}

StringId SetHiiStringAllLanguages(efi::HiiHandle handle, StringId id, TextView text) {
  if (id == kNewString) return AddStringAllLanguages(handle, text);
  const StringPackage package(handle);
  if (!package.exists()) return kNoString;

  const SecretText terminated(text);
  const std::string supported = package.SupportedLanguages();
  bool taken = false;
  for (const std::string_view language : SpokenLanguages(supported)) {
    taken |= package.Set(id, language, terminated.c_str()) != kNoString;
  }
  return taken ? id : kNoString;
}

StringId AddStringAllLanguages(efi::HiiHandle handle, TextView text) {
  const StringPackage package(handle);
  if (!package.exists()) return kNoString;
  const std::string supported = package.SupportedLanguages();
  const std::vector<std::string_view> languages = SpokenLanguages(supported);
  if (languages.empty()) return kNoString;

  // Some databases number each language's strings apart, so a language may refuse an id that
  // another gave out. The id that it gives out itself is tried next.
  const SecretText terminated(text);
  std::string_view origin = languages.front();
  const StringId first_id = package.Set(kNewString, origin, terminated.c_str());
  StringId id = first_id;
  for (size_t attempt = 0; attempt < languages.size() && id != kNoString; ++attempt) {
    const auto refusing = SetInOtherLanguages(package, languages, origin, id, terminated.c_str());
    if (!refusing) return id;
    origin = *refusing;
    id = package.Set(kNewString, origin, terminated.c_str());
  }
  return first_id;
}

void SetStringAllLanguages(efi::HiiHandle handle, StringId id) {
  if (id != kNewString && id != kNoString) SetHiiStringAllLanguages(handle, id, u"");
}

}  // namespace engine
