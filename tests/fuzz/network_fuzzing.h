#pragma once

#include "tests/host/fake/machine.h"

// The network client's readers log through the firmware. Call this first, for every input.
inline void ProvideNetworkLog() {
  static fake::Machine machine;
  machine.chipset().status_codes.clear();
  machine.chipset().status_data.clear();
}
