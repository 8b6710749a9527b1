#pragma once

#include <array>
#include <concepts>
#include <variant>

#include "platform/guid.h"
#include "platform/status.h"
#include "platform/text.h"

// One argument of FormatWideString. It carries its own type, so that a format text from a
// translation or another driver can never make the formatter misread memory.
struct FormatArgument {
  struct Number {
    uint64_t bits;  // Zero-extended from the argument's own width.
    uint64_t magnitude;
    bool negative;
  };

  template <std::integral T>
  FormatArgument(T number) {
    uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof number);
    const auto wide = static_cast<uint64_t>(number);
    const bool negative = std::is_signed_v<T> && static_cast<int64_t>(wide) < 0;
    value = Number{bits, negative ? 0 - wide : wide, negative};
  }
  template <typename T>
  requires std::is_enum_v<T> FormatArgument(T name)
      : FormatArgument(static_cast<std::underlying_type_t<T>>(name)) {}
  FormatArgument(const void* pointer) : FormatArgument(reinterpret_cast<uintptr_t>(pointer)) {}
  FormatArgument(const char16_t* text) : value(TextAt(text)) {}
  FormatArgument(TextView text) : value(text) {}
  FormatArgument(const Text& text) : value(TextView(text)) {}
  FormatArgument(const char* text) : value(AsciiAt(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const Guid& guid) : value(guid) {}

  std::variant<Number, TextView, std::string_view, Guid> value;
};

Text FormatArguments(TextView format, std::span<const FormatArgument> arguments);

// Directives: %s and %a text, %c, %d and %u decimal, %x, %X, %p, %g a GUID, %r a status, and %%.
// They take the flags '0' and '-', a width or '*', and an 'l' that changes nothing. A directive
// without an argument prints nothing, and an unknown one prints as it stands.
template <typename... Arguments>
Text FormatWideString(TextView format, const Arguments&... arguments) {
  return FormatArguments(format, std::array<FormatArgument, sizeof...(Arguments)>{arguments...});
}
