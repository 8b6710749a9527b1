#pragma once

namespace driver {

// Tells the setup screens of the tools and screens that they open without knowing them.
void ConnectSetupFeatures();

}  // namespace driver
