#include "ui/runtime/text/coloured_text.h"

#include <array>
#include <optional>

#include "engine/textui/screen/colour_escape.h"

namespace ui {
namespace {

// An escape with longer parameters is removed, but changes nothing.
constexpr size_t kLongestParameters = 8;

constexpr uint64_t kFirstColourCode = 30;
constexpr std::array<gfx::Colour, 16> kColours{
    0xFF000000, 0xFFFF0037, 0xFF178918, 0xFFFFF100, 0xFF5BEBE5, 0xFFF421CC, 0xFF08E0E0, 0xFF9E9E9E,
    0xFF101010, 0xFF1010FF, 0xFF10FF10, 0xFF10FFFF, 0xFFFF1010, 0xFFFF10F0, 0xFFFFFF10, 0xFFFFFFFF};

std::optional<gfx::Colour> ColourOf(TextView parameters) {
  const size_t first = parameters.find(u';');
  const size_t second = first == TextView::npos ? first : parameters.find(u';', first + 1);
  if (second == TextView::npos || parameters.size() > kLongestParameters) return std::nullopt;
  const uint64_t code = ParseUnsigned(parameters.substr(first + 1, second - first - 1)).value_or(0);
  const uint64_t index = code - kFirstColourCode;
  return kColours[index < kColours.size() ? index : 0];
}

}  // namespace

ColouredText::ColouredText(TextView source) {
  display_ = textui::StripEscapes(source, [this](size_t position, TextView parameters) {
    if (const auto colour = ColourOf(parameters)) colour_changes_.push_back({position, *colour});
  });
}

}  // namespace ui
