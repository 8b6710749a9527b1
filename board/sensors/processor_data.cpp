#include "board/sensors/processor_data.h"

#include "board/sensors/memory.h"
#include "board/tuning/clocks.h"
#include "platform/services.h"
#include "platform/variables.h"

namespace board {
namespace {

constexpr ProcessorInformation kProcessor{.name = "Quillon Q7 3600 8-Core Processor"};

constexpr uint32_t kTenths = 10;
constexpr uint32_t kThousandths = 1000;

// What POST sets the processor to.
CpuDataProtocol ChooseClocks() {
  const Clocks clocks = ClocksOf(ReadVariable<SetupVariable>(IdOf<SetupVariable>()).value_or({}));
  return {clocks.processor_mhz(), clocks.base_mhz * kTenths, clocks.ratio * kThousandths,
          clocks.memory_mhz, FittedMemory().megabytes()};
}

Status EFIAPI GetInformation(const ProcessorNameProtocol*, size_t processor,
                             const ProcessorInformation** information) {
  if (processor != 0) return Status::NotFound;
  *information = &kProcessor;
  return Status::Success;
}

constexpr ProcessorNameProtocol kNames{GetInformation};

}  // namespace

void ProcessorData::Install() {
  clocks_ = ChooseClocks();
  InstallFixedProtocol(clocks_);
  InstallFixedProtocol(kNames);
}

}  // namespace board
