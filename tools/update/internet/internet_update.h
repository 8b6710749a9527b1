#pragma once

namespace tools {

class UpdateUtility;

// Opens the network page over the utility: connects, offers a newer image, downloads and flashes.
void StartInternetUpdate(UpdateUtility& utility);

}  // namespace tools
