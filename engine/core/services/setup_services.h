#pragma once

namespace engine {

// Publishes the setup services protocol and tells the drivers that wait for it.
void InstallSetupServices();

}  // namespace engine
