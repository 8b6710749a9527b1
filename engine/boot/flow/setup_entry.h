#pragma once

// The steps around the entry into setup that belong to the boot manager. Setup itself is opened
// through engine::GraphicalSetup().RunSetupLoop().
namespace boot {

// Asks the boot flow for setup when a board tool is waiting to go on after a reset.
void ReadBoardFlags();

// Once per boot, before setup or the boot menu first opens: tells the other drivers and runs the
// before_setup_or_boot_menu hook, which asks for the password. The password box leaves the
// console in text mode, so for setup the 1024 pixel mode is selected again.
void SignalReadyToBoot();

// Moves the board's own forms to the top level of the page tree, or hides them from it.
void HideSetupPagesByFormSet();

}  // namespace boot
