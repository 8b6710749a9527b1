// How a node looks and where it lies.
#pragma once

#include <initializer_list>
#include <optional>

#include "platform/text.h"
#include "ui/widgets/attribute.h"
#include "ui/widgets/item_type.h"
#include "ui/widgets/item_value.h"

namespace setup {

// A place in the parent node, in the 1024 x 768 design space. A side of 0 is left to the style.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Box&) const = default;
};

// An item class with its attributes. Styles are constants that build on each other:
//
//   constexpr Style kWarning{.base = &theme::kBody, .attributes = {{Attribute::TextColour, kRed}}};
struct Style {
  ui::ItemType ItemKind() const;
  ui::ValueType ValueKind() const;
  int WidthBesideText() const;
  // Those of the base styles first, so that this style's own hold.
  void AppendAttributes(std::vector<ui::AttributeRecord>& list) const;

  // What a member leaves unsaid comes from the base.
  const Style* base = nullptr;
  ui::ItemType item = ui::ItemType::None;
  ui::ValueType value = ui::ValueType::None;
  // When set, the node is always this much wider than its text, in whatever language.
  int width_beside_text = 0;
  ui::AttributeList toolkit = {};  // One of the toolkit's own lists.
  std::initializer_list<ui::AttributeRecord> attributes = {};
};

// Both in design pixels, for a text in the style's font.
int MeasureWidth(TextView text, const Style& style);
int MeasureHeight(TextView text, const Style& style, int width);

}  // namespace setup
