#pragma once

#include <vector>

#include "platform/formats/load_option.h"

namespace board {

// What is attached and has a default boot file; fixed disks first.
std::vector<LoadOption> FindBootableVolumes();

// Makes a `Boot####` for each of `found`, and for the shell, unless it has one or had one at the
// last boot, which the user has then deleted. Removes the options made for removable and legacy
// devices that are gone, and publishes the default order.
void UpdateBootOptions(std::vector<LoadOption> found);

}  // namespace board
