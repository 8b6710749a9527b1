#pragma once

#include "platform/status.h"

namespace board {

// Serves the pictures of the image files in the flash.
Status InstallImageResource();

}  // namespace board
