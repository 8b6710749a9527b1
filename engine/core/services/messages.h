#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace engine {

// Shows a box with one Ok button through the boot-screen services, so that it is drawn by
// whichever of the text screen and the graphical setup is in charge. False when it could not be
// shown.
bool ShowMessage(TextView title, TextView message);

// The same with any buttons. Answers with the position of the one chosen.
std::optional<uint8_t> ShowMessageBox(TextView title, TextView message, uint8_t type);

// Says that some settings could not be stored.
void ShowSaveFailure();

// Says, the first time only, that stored settings of the wrong size were repaired.
void TellOfRepairedSettings();

}  // namespace engine
