#pragma once

#include "platform/protocols/setup_services.h"

namespace board {

// The board's profile format: a checksummed copy of its settings as setup has them just now. A
// loaded profile is an edit like any other, which lasts once the user saves.
ProfileVerdict EFIAPI HandleProfile(ProfileRequest request, size_t* size, void** buffer);

// Opens setup's profile page for that format.
void LaunchProfilePage();

}  // namespace board
