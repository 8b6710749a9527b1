#pragma once

#include "engine/core/model/special_control.h"
#include "platform/status.h"

namespace engine {
struct Control;
}

namespace boot {

// Starts the firmware file or one of the paths that the record names.
Status BootFiles(const engine::SpecialControl& special);

// What has to happen before the page of a special link opens, such as selecting its drive.
void PrepareDestination(engine::Control& control, engine::SpecialKind kind, uint16_t entry);

// Does what a special link of the text-mode setup stands for. False when the link is to be
// followed afterwards, as an ordinary one is.
bool BootOverride(engine::Control& control);

}  // namespace boot
