#pragma once

#include "setup/theme.h"

namespace setup {

// A button that only outlines itself for the focus, so that its children keep their colours.
inline constexpr Style kTile{.item = ui::ItemType::Button,
                             .toolkit = theme::kBoxStyle,
                             .attributes = {{ui::Attribute::FillColour, theme::kRaised},
                                            {ui::Attribute::HotFillColour, theme::kFocusTint},
                                            {ui::Attribute::HoverFillColour, theme::kLine},
                                            {ui::Attribute::HoverHotFillColour, theme::kLine}}};

}  // namespace setup
