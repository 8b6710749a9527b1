/*
 * Builds a panel whose heading and content are two layouts on the same node, so the caller's rows
 * count from the card's corner and must start below the heading themselves.
 */
#include "setup/simple/card.h"

#include "setup/theme.h"

namespace setup {

using ui::Attribute;

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not.
constexpr Style kCardLine{.base = &theme::kBody, .attributes = {{Attribute::TextSize, 13}}};
constexpr Style kCentredCaption{.base = &theme::kCaption,
                                .attributes = {{Attribute::TextAlignment, ui::Alignment::Centre}}};
constexpr Style kSmallButton{.base = &theme::kButton, .attributes = {{Attribute::TextSize, 13}}};

Card::Card(Box box, ui::ImageId icon, StringId title, int title_width, Layout layout)
    : PageNode(theme::kCard, box) {
  const LayoutRow heading[] = {
      {kUnnamed, kRoot, theme::kPicture, {kPadding, 13, 18, 18}, {}, icon},
      {kUnnamed, kRoot, theme::kHeading, {kPadding + 26, 10, title_width, 24}, title},
  };
  BuildLayout(*this, heading);
  BuildLayout(*this, layout);
}

}  // namespace setup
