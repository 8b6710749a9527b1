#pragma once

// Small hook functions that pass the engine's milestones on to the board's other drivers. Each
// does nothing when its protocol is missing.
namespace boot {

// Signals the console-ready event group now or, without a keyboard, as soon as there is one.
void SignalConsoleReady();

void HandlePendingReset();
void PollPlatformKeyHook();

void NotifyPlatformBeforeStart();
void NotifyPlatformAfterStart();

void OpenFastPathBeforeMenu();
// Starts the loader that the fast-path driver names from each fixed disk that has it.
void LaunchWindowsBootManager();

// Counts the saves in `SetUpdateCountVar`.
void IncrementUpdateCount();

void ClearCmosFlagOnExit();

}  // namespace boot
