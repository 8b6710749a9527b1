#pragma once

namespace engine {
struct Control;
}

namespace boot {

// Does what a special link of the text-mode setup stands for. False when the link is to be
// followed afterwards, as an ordinary one is.
bool BootOverride(engine::Control& control);

}  // namespace boot
