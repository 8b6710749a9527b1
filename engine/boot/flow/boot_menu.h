#pragma once

#include "platform/status.h"

// The boot menu. Whoever shows it calls InitBbsPopup and ShowBootListPopup, and then runs the
// boot_popup_choice hook. Entries are listed and tried in the order of `BootOrder`.
namespace boot {

// Announces the entry into setup, which may ask for the password, and reads the orders afresh.
Status InitBbsPopup();

// Offers the entries and "Enter Setup" through the selection popup of the boot-screen services,
// which is the graphical one while the graphical setup runs, and remembers the choice. "Enter
// Setup" sets the enter-setup flag; Esc and failures choose the first entry.
Status ShowBootListPopup();

// Unless the enter-setup flag is set: boots the chosen entry, then every other enabled one.
void BootSelectedBbsItem();
// How the chosen entry's start ended the last time that ran: Success also when nothing was
// chosen, or when the entry is disabled and was not tried.
Status ChosenEntryStatus();
// Leaves a note for other drivers first.
void MarkBbsPopupCalled();

// The two menus for the text screen: a selection popup, and a screen of its own.
void ShowBbsPopup();
void ShowTextBbsMenu();

}  // namespace boot
