#pragma once

#include <functional>

// The graphical UI has no threads and waits on no events: these loops poll. One pass repaints,
// composes, steps the animations, reads one key and one pointer state, runs the timers that are
// due and updates the invalidated objects.
namespace ui {

// Runs until StopMainLoop. Its passes also show deferred pages, apply changes of the HII database
// and service the pointer device.
void RunSetupMainLoop();
void StopMainLoop();
bool IsMainLoopStopping();

// Runs inside a handler, for a popup, until StopModalLoop. The stop flag is shared and cleared only
// on entry: ending an inner modal loop also ends the outer ones, unless they run a loop again.
void RunModalLoop();
void StopModalLoop();

// `ModalAbortFlag`. While it is set every modal loop ends after its current pass, so RunModalLoop
// makes exactly one. Nobody but the caller clears it.
void SetModalAbortFlag(bool abort);
bool GetModalAbortFlag();

// One pass of the modal loop, for a tool that wants the screen kept alive while it works. It does
// not end the modal loops around it.
void RunOnePass();

// Brings the screen up to date, but reads no input and runs no timer: nothing can act in the middle
// of the caller's work.
void RepaintOnly();

// Has the main loop call `show` once, after the input and timers of the current or next pass. A
// later request replaces an earlier one.
void DeferPageDisplay(std::function<void()> show);

}  // namespace ui
