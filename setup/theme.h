// The look that all screens share. See docs/screens.md for the grid.
#pragma once

#include "gfx/colour.h"
#include "setup/tree/style.h"
#include "ui/widgets/theme.h"

namespace setup::theme {

// The palette (kBackground, kPanel, kLine, kText, kDimText, kAccent...) and the controls' sizes.
using namespace ui::theme;

inline constexpr gfx::Colour kBackdrop = 0xB805070A;   // Over the screen below a popup.
inline constexpr gfx::Colour kFocusTint = 0xFF232C38;  // Behind a row that has the focus.
inline constexpr gfx::Colour kHoverTint = 0xFF181F28;

inline constexpr Box kWholeScreen{0, 0, 1024, 768};
inline constexpr int kMargin = 12;  // Around and between panels.
inline constexpr int kIconSize = 18;
inline constexpr int kButtonWidth = 130;
inline constexpr int kButtonHeight = 35;

// ---- Containers

extern const Style kScreen;   // The root of an opaque screen.
extern const Style kOverlay;  // The root of a popup.
extern const Style kGroup;    // Unseen. Arrows move among its children and then leave it.
extern const Style kCard;     // A group on a rounded, outlined panel.
extern const Style kRowList;  // Stacks its children downwards, and scrolls.

// ---- Decoration

extern const Style kPicture;
extern const Style kRule;  // A line: give it a box one pixel high or wide.
extern const Style kAccentBar;

// ---- Text. All but the last two are one line, centred in the box's height, and never overflow.

extern const Style kTitle;      // 18, bold.
extern const Style kHeading;    // 14, bold, in the accent colour.
extern const Style kBody;       // 15.
extern const Style kCaption;    // 12, dim.
extern const Style kFigure;     // 15, bold: a reading.
extern const Style kParagraph;  // 15, wrapped.
extern const Style kHint;       // 13, dim, wrapped.

// ---- Controls

extern const Style kButton;
// Flat, in the link's colours, and outlined in the accent while it has the focus, as every other
// control is.
extern const Style kFlatButton;
extern const Style kToolButton;  // A flat button with an icon, and as wide as its text.
extern const Style kEditField;   // For text; see PageNode::SetValueType.
extern const Style kDropDown;
extern const Style kListBox;
extern const Style kSwitch;
extern const Style kToggle;
extern const Style kProgressBar;

// The height that a kListBox takes. It scrolls beyond ten rows.
int ListBoxHeight(size_t rows);

}  // namespace setup::theme
