#pragma once

namespace tools {

// True when the firmware's network drivers are enabled. Otherwise it offers to enable them and to
// reset into the update utility, and returns only if that is declined or cannot be stored.
bool EnableNetworkStack();

}  // namespace tools
