#pragma once

#include "platform/text.h"

namespace setup {

// For a screen whose items show the tooltip by themselves.
void ApplyTooltipLook();

// Below the pointer, moved as far as it takes to stay on the screen.
void ShowTooltip(TextView text);
void HideTooltip();

}  // namespace setup
