#pragma once

namespace driver {

// Says which functions run at each of the engine's extension points.
void InstallHookTable();

}  // namespace driver
