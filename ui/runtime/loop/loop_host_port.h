#pragma once

#include "platform/port.h"

namespace ui {

// What the main loop needs of the screens that run it. Without screens each member does nothing.
class LoopHostPort {
 public:
  virtual ~LoopHostPort() = default;

  // Once a pass, after the input and the timers: shows the page that a handler put off until its
  // work was done. Modal loops never call it.
  virtual void ShowDeferredPage() {}
  // Once a pass: takes in what drivers changed since the last pass, as their notifications
  // recorded it: the HII database's forms, and the values that refresh groups reloaded.
  virtual void TakeInDriverChanges() {}
  // Before each frame that shows a change, by whichever loop: what keeps clear of views that moved,
  // or of the focus, follows them in that same frame.
  virtual void BeforeFrame() {}
};

inline LoopHostPort& LoopHost() { return PortOf<LoopHostPort>(); }

}  // namespace ui
