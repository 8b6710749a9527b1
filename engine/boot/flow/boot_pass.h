#pragma once

#include <optional>

#include "engine/boot/options/order.h"
#include "platform/status.h"

namespace boot {

// Tries `BootNext` and then `BootOrder`. One object serves all the passes of a boot flow.
class BootPass {
 public:
  // Ends with a status when a fast boot is over. Otherwise nothing booted for good, and the
  // enter-setup flag is set.
  std::optional<Status> Run();

 private:
  std::optional<Status> TryOptions(const Order& order, size_t active_count);

  bool first_launch_made_ = false;
};

// Says that there is nothing to boot, and treats the next key as a POST hot key.
void WaitAtNoBootOption();

}  // namespace boot
