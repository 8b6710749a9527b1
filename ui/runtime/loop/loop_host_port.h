#pragma once

#include "platform/port.h"

namespace ui {

// What the main loop needs of the screens that run it. Without screens each member does nothing.
class LoopHostPort {
 public:
  virtual ~LoopHostPort() = default;

  // Once a pass: takes in the drivers' changes of the HII database.
  virtual void ApplyPackageChanges() {}
  // Before each frame that shows a change, by whichever loop: what keeps clear of views that moved,
  // or of the focus, follows them in that same frame.
  virtual void BeforeFrame() {}
};

inline LoopHostPort& LoopHost() { return PortOf<LoopHostPort>(); }

}  // namespace ui
