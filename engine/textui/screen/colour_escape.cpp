#include "engine/textui/screen/colour_escape.h"

#include <algorithm>
#include <array>

namespace textui {
namespace {

constexpr size_t kMaxEscapeLength = 11;
constexpr TextView kSpelledEscapeStart = u"\\x1b[";
constexpr unsigned kFirstForeground = 30;
constexpr unsigned kFirstBackground = 40;
constexpr unsigned kBrightShift = 3;
constexpr unsigned kBackgroundShift = 4;

// ANSI counts red, green, blue; UEFI blue, green, red. Unknown numbers are black.
CellColour ToConsoleColour(unsigned number, unsigned first) {
  static constexpr std::array<CellColour, 8> kColours = {0, 4, 2, 6, 1, 5, 3, 7};
  const unsigned index = number - first;
  return index < kColours.size() ? kColours[index] : 0;
}

}  // namespace

CellColour ColourEscape::ApplyTo(CellColour attribute) const {
  if (background) {
    attribute = (attribute & kForegroundMask) | ToConsoleColour(*background, kFirstBackground)
                                                    << kBackgroundShift;
  }
  if (foreground) {
    attribute = WithForeground(attribute, ToConsoleColour(*foreground, kFirstForeground));
  }
  if (intensity) attribute = (attribute & ~(1u << kBrightShift)) | *intensity << kBrightShift;
  return attribute;
}

std::optional<ColourEscape> ParseAnsiColourEscape(TextView text) {
  if (!text.starts_with(kEscapeStart)) return std::nullopt;
  const size_t end = text.substr(0, kMaxEscapeLength).find(u'm');
  if (end == TextView::npos) return std::nullopt;

  std::array<std::optional<unsigned>, 3> numbers;
  size_t last = 0;
  for (char16_t character : text.substr(kEscapeStart.size(), end - kEscapeStart.size())) {
    if (character >= u'0' && character <= u'9') {
      numbers[last] = numbers[last].value_or(0) * 10 + (character - u'0');
    } else if (character != u';' || ++last == numbers.size()) {
      return std::nullopt;
    }
  }

  ColourEscape escape;
  escape.length = end + 1;
  escape.background = numbers[last];
  if (last >= 1) escape.intensity = numbers[0];
  if (last == 2) escape.foreground = numbers[1];
  return escape;
}

void KeepLastColourEscape(TextView text, Text& escape) {
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const auto found = ParseAnsiColourEscape(text)) escape = text.substr(0, found->length);
  }
}

Text StripEscapes(TextView text, const EscapeVisitor& visit) {
  Text plain;
  while (!text.empty()) {
    const size_t introducer = text.starts_with(kEscapeStart)          ? kEscapeStart.size()
                              : text.starts_with(kSpelledEscapeStart) ? kSpelledEscapeStart.size()
                                                                      : 0;
    if (introducer == 0) {
      plain += text.front();
      text.remove_prefix(1);
      continue;
    }
    const size_t end = text.find(u'm');
    if (end == TextView::npos) break;
    if (visit) visit(plain.size(), text.substr(introducer, end - introducer));
    text.remove_prefix(end + 1);
  }
  return plain;
}

}  // namespace textui
