#pragma once

#include "platform/port.h"
#include "platform/protocols/setup_services.h"
#include "platform/status.h"

namespace engine {

// What the setup services need of the board tools.
class BoardToolsPort {
 public:
  virtual ~BoardToolsPort() = default;

  // Shows the settings-profile page until the user leaves it. Without a USB drive it says so and
  // answers LoadError.
  virtual Status LaunchOcProfile(ProfileCallback) { return Status::LoadError; }
};

inline BoardToolsPort& BoardTools() { return PortOf<BoardToolsPort>(); }

}  // namespace engine
