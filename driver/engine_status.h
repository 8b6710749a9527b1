#pragma once

// The engine status protocol, which joins what the engine and the boot manager know during POST.
namespace driver {

void InstallEngineStatus();
void UninstallEngineStatus();

}  // namespace driver
