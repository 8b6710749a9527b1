#pragma once

#include "tools/update/update_utility.h"

namespace tools {

// The utility's network page: it connects, offers a newer image, and downloads and flashes it.
InternetUpdate MakeInternetUpdate();

}  // namespace tools
