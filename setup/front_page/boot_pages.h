// The screens that arrange the boot devices, or boot one.
#pragma once

namespace setup {

// Over the front page.
void OpenBootOrderPage();
void OpenBbsMenu();

// A popup with the enabled entries, or a message when there is none.
void ShowBootMenu();

}  // namespace setup
