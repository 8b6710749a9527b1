#pragma once

#include "engine/boot/passwords/secure_drive.h"

namespace boot {

// Asks for the user password up to three times and then, if the drive offers that, for the master
// password until the drive's five attempts are used. POST goes on even when it stays locked.
void PromptHddPassword(SecureDrive& drive);

}  // namespace boot
