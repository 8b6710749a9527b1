#pragma once

#include <optional>
#include <string_view>

#include "platform/efi/hii.h"
#include "platform/string_id.h"
#include "platform/text.h"

// Reading and writing the strings of HII packages. Everywhere a handle of all ones stands for the
// engine's own package.
namespace engine {

// The id that stands for "no string", and the answer of a function that could not add one.
inline constexpr StringId kNoString{0xFFFF};
// Given as the id to set, asks for a new string.
inline constexpr StringId kNewString{0};

efi::HiiHandle EngineHiiHandle();

// The string in the current language, else in the closest one that has it.
std::optional<Text> GetHiiString(efi::HiiHandle handle, StringId id);
std::optional<Text> GetHiiString(efi::HiiHandle handle, StringId id, std::string_view language);

// The same for callers that show a missing string as an empty one.
Text GetText(efi::HiiHandle handle, StringId id);
// A string of the engine's own package: GetText(strings::Enabled).
Text GetText(StringId id);

// Sets or adds the string in one language. Answers with its id, or with kNoString.
StringId SetHiiString(efi::HiiHandle handle, StringId id, std::string_view language, TextView text);

// Sets or adds a string that reads the same in every language of the package. Answers with its
// id, or with kNoString when no language took it.
StringId SetHiiStringAllLanguages(efi::HiiHandle handle, StringId id, TextView text);
StringId AddStringAllLanguages(efi::HiiHandle handle, TextView text);

// Empties the string in every language, so that a password does not stay in the database.
void SetStringAllLanguages(efi::HiiHandle handle, StringId id);

}  // namespace engine
