#include "ui/runtime/text/colored_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ui {
namespace {

constexpr std::array<TextView, 2> kIntroducers{u"\x1B[", u"\\x1b["};
// An escape with longer parameters is removed, but changes nothing.
constexpr size_t kLongestParameters = 8;

constexpr uint64_t kFirstColorCode = 30;
constexpr std::array<gfx::Color, 16> kColors{
    0xFF000000, 0xFFFF0037, 0xFF178918, 0xFFFFF100, 0xFF5BEBE5, 0xFFF421CC, 0xFF08E0E0, 0xFF9E9E9E,
    0xFF101010, 0xFF1010FF, 0xFF10FF10, 0xFF10FFFF, 0xFFFF1010, 0xFFFF10F0, 0xFFFFFF10, 0xFFFFFFFF};

size_t IntroducerLength(TextView text) {
  for (const TextView introducer : kIntroducers) {
    if (text.starts_with(introducer)) return introducer.size();
  }
  return 0;
}

std::optional<gfx::Color> ColorOf(TextView parameters) {
  const size_t first = parameters.find(u';');
  const size_t second = first == TextView::npos ? first : parameters.find(u';', first + 1);
  if (second == TextView::npos || parameters.size() > kLongestParameters) return std::nullopt;
  const uint64_t code = ParseUnsigned(parameters.substr(first + 1, second - first - 1)).value_or(0);
  const uint64_t index = code - kFirstColorCode;
  return kColors[index < kColors.size() ? index : 0];
}

}  // namespace

ColoredText::ColoredText(TextView source) {
  while (!source.empty()) {
    const size_t introducer = IntroducerLength(source);
    if (introducer == 0) {
      display_ += source.front();
      source.remove_prefix(1);
      continue;
    }
    const size_t end = source.find(u'm');
    if (end == TextView::npos) return;
    if (const auto color = ColorOf(source.substr(introducer, end - introducer))) {
      color_changes_.push_back({display_.size(), *color});
    }
    source.remove_prefix(end + 1);
  }
}

}  // namespace ui
