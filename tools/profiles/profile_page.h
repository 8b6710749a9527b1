#pragma once

#include "engine/core/ports/board_tools_port.h"

namespace tools {

// The page that saves settings profiles to a USB drive and loads them, and writes a listing of the
// settings. What a profile holds is the business of the driver that opens the page.
class ProfileService : public engine::BoardToolsPort {
 public:
  Status LaunchOcProfile(ProfileCallback callback) override;
};

}  // namespace tools
