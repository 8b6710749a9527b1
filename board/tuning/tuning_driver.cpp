#include "board/tuning/tuning_driver.h"

#include <algorithm>

#include "board/forms/edited_variable.h"
#include "board/sensors/memory_profiles.h"
#include "board/tuning/clocks.h"
#include "platform/protocols/tuning_estimate.h"

namespace board {
namespace {

constexpr uint32_t kPercent = 100;

// By cooler: box, tower, water, unknown.
constexpr Clocks kDailyClocks[] = {
    {100, 37, 2666}, {100, 38, 2666}, {100, 39, 2800}, {100, 37, 2666}};
constexpr Clocks kGamingClocks[] = {
    {100, 39, 2933}, {101, 41, 3000}, {102, 42, 3200}, {100, 38, 2800}};

Clocks TunedClocks(const SetupVariable& settings) {
  const auto cooler = std::min(Cooler{settings.wizard_cooler}, Cooler::Unknown);
  const bool gaming = PcScenario{settings.wizard_scenario} == PcScenario::Gaming;
  Clocks clocks = (gaming ? kGamingClocks : kDailyClocks)[static_cast<size_t>(cooler)];
  // Tuning must not slow down memory that runs at the speed of its profile.
  clocks.memory_mhz = std::max(clocks.memory_mhz, ChooseMemoryMegahertz());
  return clocks;
}

uint8_t Gain(uint32_t stock, uint32_t tuned) {
  return static_cast<uint8_t>(((tuned - stock) * kPercent + stock / 2) / stock);
}

uint8_t EFIAPI GetTuningEstimate(TunedPart part) {
  const SetupVariable* settings = FindEdited<SetupVariable>();
  if (!settings) return 0;
  const Clocks stock;
  const Clocks tuned = TunedClocks(*settings);
  return part == TunedPart::Processor ? Gain(stock.processor_mhz(), tuned.processor_mhz())
                                      : Gain(stock.memory_mhz, tuned.memory_mhz);
}

void EFIAPI ApplyTuning() {
  if (auto* settings = FindEdited<SetupVariable>()) SetClocks(*settings, TunedClocks(*settings));
}

constexpr TuningEstimateProtocol kTuning{GetTuningEstimate, ApplyTuning};

}  // namespace

void InstallTuningDriver() { InstallFixedProtocol(kTuning); }

}  // namespace board
