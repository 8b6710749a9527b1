// One-byte variables with which a board tool asks to be opened again after a reset.
#pragma once

#include "platform/variables.h"

// The vendor GUID of the variables that the setup screens and the board tools keep.
inline constexpr Guid kBoardToolsGuid{"4034591C-48EA-4CDC-864F-E7CB61CFD0F2"};

// Not zero: the RAID wizard goes on.
inline constexpr VariableId kWizardRaidFlag{u"WizardRaidFlag", kBoardToolsGuid};

// One: the firmware update utility opens.
inline constexpr VariableId kEnterYvUpdate{u"EnterYvUpdate",
                                           Guid{"96569704-FCF8-4D11-9972-95C0E1FF65B7"}};
