/*
 * Keeps the tuning profile and the two overclock switches in step, in both directions.
 * SetTuningProfile writes the switches that go with a profile and requests a reset.
 * SyncOcModeFromSetup compares the switches with the remembered pair and turns the profile to
 * Customized when they differ.
 */
#include "engine/core/engine_state.h"
#include "engine/core/variables/current_values.h"
#include "platform/singleton.h"
#include "platform/variables/overclock_mode.h"
#include "setup/board/board_info.h"

namespace setup {
namespace {

struct ModeSwitches {
  static ModeSwitches Of(const OverclockMode& mode) {
    return {mode.power_saving, mode.automatic_overclock};
  }
  bool operator==(const ModeSwitches&) const = default;

  uint8_t power_saving;
  uint8_t automatic_overclock;
};

// The mode that goes with the tuning profile; empty until somebody has looked.
std::optional<ModeSwitches>& ProfileMode() { return Singleton<std::optional<ModeSwitches>>(); }

void ApplyTuningProfile(TuningProfile profile) {
  OverclockMode* mode = engine::FindCached<OverclockMode>();
  // Customized has no switches of its own, so the current ones stay. Below it, Optimal gives power
  // saving 0 and automatic overclock 1.
  if (!mode || profile >= TuningProfile::Customized) return;
  mode->power_saving = profile == TuningProfile::PowerSaving;
  mode->automatic_overclock = profile == TuningProfile::Optimal;
  // Remembers the new pair, or the next SyncOcModeFromSetup would compare with the old one and
  // turn the chosen profile into Customized.
  ReadOcModeSettings();
}

}  // namespace

std::optional<TuningProfile> GetTuningProfile() {
  const SetupVariable* settings = engine::FindCached<SetupVariable>();
  return settings ? std::optional(settings->tuning_profile) : std::nullopt;
}

void SetTuningProfile(TuningProfile profile) {
  SetupVariable* settings = engine::FindCached<SetupVariable>();
  if (!settings || settings->tuning_profile == profile) return;
  settings->tuning_profile = profile;
  ApplyTuningProfile(profile);
  engine::TheEngineState().RequestReset();
}

void SyncOcModeFromSetup() {
  SetupVariable* settings = engine::FindCached<SetupVariable>();
  const OverclockMode* mode = engine::FindCached<OverclockMode>();
  if (!settings || !mode) return;
  // The first call takes the present switches as the reference, so it finds no difference.
  if (!ProfileMode()) ReadOcModeSettings();
  if (ProfileMode() != ModeSwitches::Of(*mode))
    settings->tuning_profile = TuningProfile::Customized;
}

void ReadOcModeSettings() {
  if (const OverclockMode* mode = engine::FindCached<OverclockMode>()) {
    ProfileMode() = ModeSwitches::Of(*mode);
  }
}

}  // namespace setup
