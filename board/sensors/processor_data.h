#pragma once

#include "platform/protocols/board_sensors.h"

namespace board {

// Publishes the fitted processor's name and the clocks that this boot runs with. A singleton.
class ProcessorData {
 public:
  void Install();

  const CpuDataProtocol& clocks() const { return clocks_; }

 private:
  CpuDataProtocol clocks_{};
};

}  // namespace board
