#pragma once

#include <functional>

#include "engine/boot/options/boot_list.h"
#include "engine/core/model/control.h"
#include "platform/status.h"

namespace setup {

// Does what activating a reference stands for when its form has handed it over to the engine: an
// exit action, a boot, the choice of a drive. True when that was all, and no page is to open.
bool HandleControlSpecialAction(engine::Control& control);

// Hands the display and the pointer over to whatever `launch` starts, and takes them back should it
// return.
Status BootFromSetup(const std::function<Status()>& launch);

// The same, and should the image not start, or return a failure, the user is told and is back
// where they were.
void StartShellFromSetup(const std::function<Status()>& launch);
void BootEntryFromSetup(size_t entry, boot::ListOrder order);

// Tells the user that a boot device did not start, unless the launch has said why already.
void TellIfNotStarted(Status status);

}  // namespace setup
