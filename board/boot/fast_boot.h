#pragma once

#include "platform/event.h"
#include "platform/protocols/boot_policy.h"

namespace board {

// With Fast Boot switched on in setup: remembers the image that the first boot option started, and
// has the next boot go straight to it. A singleton.
class FastBoot {
 public:
  // After the boot options are up to date.
  void Install();

 private:
  FastBootProtocol protocol_{};
  Event image_start_;
};

}  // namespace board
