#include "ui/widgets/option_text.h"

#include <algorithm>

namespace ui {
namespace {

struct HexField {
  size_t position;
  size_t digits;

  uint32_t Read(TextView entry) const {
    constexpr TextView kDigits = u"0123456789ABCDEF";
    uint32_t value = 0;
    for (char16_t character : entry.substr(position, digits)) {
      const size_t digit = kDigits.find(character);
      value = value * kDigits.size() + (digit == TextView::npos ? 0 : digit);
    }
    return value;
  }
};

constexpr HexField kLength{4, 2};

constexpr TextView kColouredPrefix = u"[:C";
constexpr HexField kTextColour{7, 8};
constexpr HexField kBackground{16, 8};
constexpr size_t kColouredHeaderLength = 25;

constexpr size_t kMarkerListSize = 3;
constexpr TextView kMarkerPrefix = u"[:";
constexpr size_t kMarkerModePosition = 2;
constexpr size_t kMarkerColourPosition = 7;
constexpr size_t kMarkerHeaderLength = 13;
constexpr size_t kLongestMarkerText = 128;
constexpr uint32_t kMarkerRed = 0xffff0037;
constexpr uint32_t kMarkerWhite = 0xffffffff;

}  // namespace

std::optional<ColouredEntry> ColouredEntry::Parse(TextView entry) {
  if (entry.size() <= kColouredHeaderLength || !entry.starts_with(kColouredPrefix)) {
    return std::nullopt;
  }
  const size_t length = kLength.Read(entry);
  if (length == 0) return std::nullopt;
  return ColouredEntry{entry.substr(kColouredHeaderLength, length), kTextColour.Read(entry),
                       kBackground.Read(entry)};
}

std::optional<MarkerEntry> MarkerEntry::Find(const OptionList& options) {
  if (options.entries.size() != kMarkerListSize) return std::nullopt;
  const TextView entry = options.entries.back();
  if (entry.size() < kMarkerHeaderLength || !entry.starts_with(kMarkerPrefix) ||
      entry[kMarkerHeaderLength - 1] != u']') {
    return std::nullopt;
  }
  const size_t length = std::min<size_t>(kLength.Read(entry), kLongestMarkerText);
  return MarkerEntry{.shown = entry[kMarkerModePosition] != u'N',
                     .text = entry.substr(kMarkerHeaderLength, length),
                     .colour = entry[kMarkerColourPosition] == u'R' ? kMarkerRed : kMarkerWhite};
}

size_t CountRows(const OptionList& options) {
  return options.entries.size() - (MarkerEntry::Find(options) ? 1 : 0);
}

}  // namespace ui
