/*
 * Resolves what a style leaves unsaid by walking its base chain, and measures texts in the font
 * that results. Attributes are gathered from the root of the chain to its tip, so whoever keeps
 * the last record of an id gets the most derived value; both measuring functions rely on this.
 * They measure with screen scaling applied and convert the result back to design pixels.
 */
#include "setup/tree/style.h"

#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/text/text_box.h"
#include "ui/runtime/text/ui_fonts.h"

namespace setup {
namespace {

// A member equal to its type's default counts as unsaid, so a style cannot set an inherited value
// back to 0 or None.
template <typename T>
T Inherit(const Style* style, T Style::*member) {
  while (style->*member == T{} && style->base) style = style->base;
  return style->*member;
}

ui::TextStyle TextStyleOf(const Style& style) {
  std::vector<ui::AttributeRecord> attributes;
  style.AppendAttributes(attributes);
  ui::TextStyle text;
  for (const ui::AttributeRecord& record : ui::ScaleToScreen(attributes)) {
    if (record.id == ui::Attribute::TextSize) text.size = record.value.AsInt();
    if (record.id == ui::Attribute::Font) text.font = record.value.AsGuid();
  }
  return text;
}

// Truncates and adds one, so that rounding never cuts a text short: at scale 1.5 a length of 100
// gives 66 + 1 = 67.
int ToDesignPixels(float length, float scale) { return static_cast<int>(length / scale) + 1; }

}  // namespace

ui::ItemType Style::ItemKind() const { return Inherit(this, &Style::item); }
ui::ValueType Style::ValueKind() const { return Inherit(this, &Style::value); }
int Style::WidthBesideText() const { return Inherit(this, &Style::width_beside_text); }

void Style::AppendAttributes(std::vector<ui::AttributeRecord>& list) const {
  if (base) base->AppendAttributes(list);
  list.insert(list.end(), toolkit.begin(), toolkit.end());
  list.insert(list.end(), attributes.begin(), attributes.end());
}

int MeasureWidth(TextView text, const Style& style) {
  const ui::TextStyle look = TextStyleOf(style);
  const int width =
      ui::MeasureTextWidth(ui::ColouredText(text).Display(), ui::GetUiFont(look.font, look.size));
  return ToDesignPixels(static_cast<float>(width), ui::UiScaleX());
}

int MeasureHeight(TextView text, const Style& style, int width) {
  const ui::TextStyle look = TextStyleOf(style);
  const ui::ColouredText coloured(text);
  const ui::TextBox box(coloured, ui::GetUiFont(look.font, look.size), ui::LineMode::WrapWords,
                        ui::ScaleX(width),
                        static_cast<float>(look.size) + look.line_spacing_addend);
  return ToDesignPixels(box.Height(), ui::UiScaleY());
}

}  // namespace setup
