#include "board/sensors/processor_data.h"

#include "board/sensors/memory.h"
#include "board/sensors/memory_profiles.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr ProcessorInformation kProcessor{.name = "Quillon Q7 3600 8-Core Processor"};

constexpr uint32_t kStockBaseClockTenths = 1000;
constexpr uint32_t kStockRatioThousandths = 36'000;
constexpr uint32_t kTenthsTimesThousandths = 10'000;

// What POST sets the processor to.
CpuDataProtocol ChooseClocks() {
  const uint32_t base_clock = kStockBaseClockTenths;
  const uint32_t ratio = kStockRatioThousandths;
  return {base_clock * ratio / kTenthsTimesThousandths, base_clock, ratio, ChooseMemoryMegahertz(),
          kMemoryMegabytes};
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
  InstallProtocol(clocks_);
  InstallProtocol(kNames);
}

}  // namespace board
