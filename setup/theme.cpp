/*
 * Defines the styles that the screens build their nodes from. Most are chains: a style names a
 * base and adds its own attributes, so a change to kGroup, kParagraph or kBody reaches the styles
 * built on it, here and in other files. The header must stay included, because its extern
 * declarations give these constants external linkage, which constexpr alone would not.
 */
#include "setup/theme.h"

#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/controls/list_box_item.h"

namespace setup::theme {

using ui::Alignment;
using ui::Attribute;
using ui::ItemType;
using ui::ValueType;

constexpr Style kGroup{.item = ItemType::Page};

constexpr Style kScreen{.base = &kGroup, .attributes = {{Attribute::Background, kBackground}}};

constexpr Style kOverlay{.item = ItemType::FocusRing};

// The plain, hot and hover colours are the same, so that a card does not light up under the
// pointer or with the focus.
constexpr Style kCard{.base = &kGroup,
                      .attributes = {{Attribute::Inset, 0},
                                     {Attribute::CornerRadius, 6},
                                     {Attribute::FillPass, true},
                                     {Attribute::FramePass, true},
                                     {Attribute::FillColour, kPanel},
                                     {Attribute::HotFillColour, kPanel},
                                     {Attribute::HoverFillColour, kPanel},
                                     {Attribute::FrameColour, kLine},
                                     {Attribute::HotFrameColour, kLine},
                                     {Attribute::HoverFrameColour, kLine}}};

constexpr Style kRowList{.item = ItemType::VerticalList};

constexpr Style kPicture{.item = ItemType::TwinImage};
// Only a background: the node's box gives the line its shape, as {1, 136, 348, 1} makes one 348
// wide and 1 high.
constexpr Style kRule{.base = &kGroup, .attributes = {{Attribute::Background, kLine}}};
constexpr Style kAccentBar{.base = &kGroup, .attributes = {{Attribute::Background, kAccent}}};

// The root of the text styles. It sets no size or colour of its own beyond the toolkit style.
constexpr Style kParagraph{
    .item = ItemType::Label, .value = ValueType::Text, .toolkit = kLabelStyle};

// Built on kParagraph rather than kBody, since squeezing into one line would stop it from
// wrapping.
constexpr Style kHint{.base = &kParagraph,
                      .attributes = {{Attribute::TextSize, 13}, {Attribute::TextColour, kDimText}}};

// Squeezing and vertical centring are what keep text on one line within its box; kFigure, kTitle,
// kHeading and kCaption inherit both.
constexpr Style kBody{.base = &kParagraph,
                      .attributes = {{Attribute::SqueezeText, true},
                                     {Attribute::TextVerticalAlignment, Alignment::Centre}}};

constexpr Style kFigure{.base = &kBody, .attributes = {{Attribute::Font, ui::kBoldFont}}};

constexpr Style kTitle{.base = &kFigure, .attributes = {{Attribute::TextSize, 18}}};

constexpr Style kHeading{
    .base = &kFigure, .attributes = {{Attribute::TextSize, 14}, {Attribute::TextColour, kAccent}}};

constexpr Style kCaption{
    .base = &kBody, .attributes = {{Attribute::TextSize, 12}, {Attribute::TextColour, kDimText}}};

// A row may leave the height of its box at 0 to keep this one, since PageNode then adds no height
// of its own.
constexpr Style kButton{.item = ItemType::Button,
                        .value = ValueType::Text,
                        .toolkit = kButtonStyle,
                        .attributes = {{Attribute::Height, kButtonHeight}}};

// The outline is there all the time, only unseen, because a colour of 0 would keep the last one.
constexpr gfx::Colour kUnseen = 0x01000000;
// The hot colours are those for the focus. The frame is drawn in each state and only its colour
// changes.
constexpr Style kFlatButton{.item = ItemType::Button,
                            .value = ValueType::Text,
                            .toolkit = kLinkStyle,
                            .attributes = {{Attribute::CornerRadius, ui::theme::kCornerRadius},
                                           {Attribute::FramePass, true},
                                           {Attribute::FrameColour, kUnseen},
                                           {Attribute::HoverFrameColour, kUnseen},
                                           {Attribute::HotFrameColour, kAccent},
                                           {Attribute::HoverHotFrameColour, kBrightAccent}}};
// PageNode::ShowValue sets the width to that of the text plus this number, here 18 + 18 = 36, so a
// text 60 wide gives a node 96 wide. The width in the node's box is replaced.
constexpr Style kToolButton{.base = &kFlatButton,
                            .width_beside_text = kIconSize + 18,
                            .attributes = {{Attribute::TextSize, 13},
                                           {Attribute::SqueezeText, true},
                                           {Attribute::IconPlacement, ui::IconPlacement::Left},
                                           {Attribute::IconSize, kIconSize},
                                           {Attribute::TextX, 3}}};

constexpr Style kEditField{.item = ItemType::Edit, .value = ValueType::Text, .toolkit = kEditStyle};
// The value is a position in the list that the node's format supplies, so the two have to agree,
// as ListProfiles and CurrentChoice do for the memory profile.
constexpr Style kDropDown{
    .item = ItemType::DropDown, .value = ValueType::OptionIndex, .toolkit = kDropDownStyle};
constexpr Style kListBox{
    .item = ItemType::ListBox, .value = ValueType::OptionIndex, .toolkit = kListBoxStyle};
constexpr Style kSwitch{
    .item = ItemType::Switch, .value = ValueType::Flag, .toolkit = kSwitchStyle};
constexpr Style kToggle{
    .item = ItemType::Toggle, .value = ValueType::Flag, .toolkit = kToggleStyle};
constexpr Style kProgressBar{.item = ItemType::Bar, .value = ValueType::U32, .toolkit = kBarStyle};

// Rows beyond the visible ones add nothing: with ten visible, 14 rows give the same height as 10.
// The border is added once, so an empty list is as high as its border.
int ListBoxHeight(size_t rows) {
  using ui::ListBoxItem;
  return std::min(rows, ListBoxItem::kVisibleRows) * kControlHeight + ListBoxItem::kBorderHeight;
}

}  // namespace setup::theme
