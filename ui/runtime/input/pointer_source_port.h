#pragma once

#include <optional>

#include "gfx/geometry.h"
#include "platform/port.h"

namespace ui {

struct PointerState {
  gfx::Point position;
  bool left = false;
  bool right = false;
  bool third = false;
  bool wheel_up = false;
  bool wheel_down = false;
};

// The pointer device, as the input manager and the main loop poll it. Without one each member
// reports nothing and does nothing.
class PointerSourcePort {
 public:
  virtual ~PointerSourcePort() = default;

  // Nothing when nothing changed since the last call.
  virtual std::optional<PointerState> ReadState() { return std::nullopt; }
  // Called once in every pass of the main loop.
  virtual void Service() {}
};

inline PointerSourcePort& PointerSource() { return PortOf<PointerSourcePort>(); }

}  // namespace ui
