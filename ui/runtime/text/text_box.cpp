#include "ui/runtime/text/text_box.h"

#include <algorithm>

#include "gfx/arithmetic.h"
#include "gfx/canvas.h"

namespace ui {
namespace {

constexpr TextView kEllipsis = u"\u2026";

bool IsBlank(char32_t character) { return character <= U' '; }

TextView WithoutTrailingBlanks(TextView text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The longest start of the text that is no wider than `width`.
TextView StartWithin(TextView text, const gfx::Font& font, int width) {
  gfx::Pen pen(font);
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    pen.Advance(gfx::NextCodePoint(text, position));
    if (pen.X() > width) return text.substr(0, start);
  }
  return text;
}

}  // namespace

size_t CountFittingChars(TextView text, const gfx::Font& font, int width) {
  size_t count = StartWithin(text, font, width - 1).size();
  if (count < text.size()) gfx::NextCodePoint(text, count);
  return count;
}

size_t BreakTextLine(TextView text, const gfx::Font& font, int width) {
  if (const size_t line_feed = text.find(u'\n'); line_feed != TextView::npos) {
    text = text.substr(0, line_feed + 1);
  }
  size_t end = StartWithin(text, font, width).size();
  if (end == text.size()) return end;

  if (IsBlank(text[end])) {
    while (end < text.size() && IsBlank(text[end])) ++end;
    return end;
  }
  size_t word_start = end;
  while (word_start > 0 && !IsBlank(text[word_start - 1])) --word_start;
  if (word_start > 0) return word_start;
  if (end == 0) gfx::NextCodePoint(text, end);
  return end;
}

TextBox::TextBox(const ColouredText& text, const gfx::Font& font, LineMode mode, int width,
                 float line_spacing)
    : text_(text), font_(font), line_spacing_(line_spacing) {
  TextView rest = text.Display();
  if (mode == LineMode::OneLineWithEllipsis && width > 0 && font.Measure(rest) > width) {
    ending_ = kEllipsis;
    lines_.push_back(WithoutTrailingBlanks(StartWithin(rest, font, width - font.Measure(ending_))));
  } else {
    const bool by_words = mode == LineMode::WrapWords || mode == LineMode::OneLineOfWords;
    const bool wraps = mode == LineMode::WrapWords || mode == LineMode::WrapCharacters;
    while (width > 0 && !rest.empty() && (wraps || lines_.empty())) {
      const size_t length = (by_words ? BreakTextLine : CountFittingChars)(rest, font, width);
      lines_.push_back(rest.substr(0, length));
      rest.remove_prefix(length);
    }
  }
  whole_ = WithoutTrailingBlanks(rest).empty();
}

int TextBox::Width() const {
  int widest = 0;
  for (const TextView line : lines_) {
    widest = std::max(widest, font_.Measure(WithoutTrailingBlanks(line)));
  }
  return widest + font_.Measure(ending_);
}

void TextBox::Draw(gfx::Canvas& canvas, gfx::PointF top_left, int bottom,
                   const Style& style) const {
  const float ascent = font_.Metrics().ascent;
  const int left = gfx::Floor(top_left.x);
  auto change = text_.ColourChanges().begin();
  const auto changes_end = style.honour_escapes ? text_.ColourChanges().end() : change;
  gfx::Colour colour = style.colour;
  size_t line_start = 0;
  float top = top_left.y;

  for (const TextView line : lines_) {
    const int baseline = gfx::Round(top - ascent);
    gfx::Pen pen(font_);
    for (size_t position = 0; position < line.size();) {
      for (; change != changes_end && change->position <= line_start + position; ++change) {
        colour = change->colour;
      }
      const char32_t code_point = gfx::NextCodePoint(line, position);
      canvas.DrawGlyph(font_, code_point, {left + pen.Advance(code_point), baseline}, colour,
                       style.blur);
    }
    canvas.DrawText(font_, ending_, {left + pen.X(), baseline}, colour);

    line_start += line.size();
    top += line_spacing_;
    if (top >= bottom) return;
  }
}

}  // namespace ui
