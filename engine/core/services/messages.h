#pragma once

#include "platform/text.h"

namespace engine {

// Shows a box with one Ok button through the boot-screen services, so that it is drawn by
// whichever of the text screen and the graphical setup is in charge. False when it could not be
// shown.
bool ShowMessage(TextView title, TextView message);

}  // namespace engine
