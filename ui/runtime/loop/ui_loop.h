#pragma once

#include <functional>

// The graphical UI has no threads and waits on no events: these loops poll. One pass repaints,
// composes, steps the animations, reads one key and one pointer state, runs the timers that are
// due and updates the invalidated objects.
namespace ui {

// Runs until StopMainLoop. Its passes also show the page that a handler put off and take in what
// drivers changed (LoopHostPort), and service the pointer device.
void RunSetupMainLoop();
void StopMainLoop();
bool IsMainLoopStopping();

// Runs inside a handler, for a popup, until `is_over` or until the main loop is asked to stop,
// which ends every modal loop.
void RunModalLoop(const std::function<bool()>& is_over);

// One pass of the modal loop, for a tool that wants the screen kept alive while it works.
void RunOnePass();

// Brings the screen up to date, but reads no input and runs no timer: nothing can act in the middle
// of the caller's work.
void RepaintOnly();

}  // namespace ui
