#include "engine/boot/flow/cmos_check.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/post/logo.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/cmos_status.h"
#include "platform/services.h"
#include "platform/variables/setup_variable.h"

namespace boot {
namespace {

// A fast boot does not stop for a bad checksum. Answers whether the settings call for the question.
bool ExamineForFastBoot(CmosStatusProtocol& cmos) {
  const SetupVariable setup = ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>()).value_or({});
  if (setup.fast_boot && setup.boot_after_power_loss != PowerLossBoot::Fast) cmos.Examine();
  cmos.checksum_failed = 0;
  return setup.settings_prompt_pending == 1 && setup.settings_prompt == SettingsPrompt::Always;
}

void AskUser(CmosStatusProtocol& cmos) {
  EraseLogo();
  uint8_t enter_setup = 0;
  if (cmos.AskUser(&enter_setup) == CmosStatusProtocol::kSetupRequested || enter_setup == 1) {
    TheBootState().RequestSetup();
    KeepStoredValueIfRefused(ClearBootFlow());
  }
  Result<CmosFailFlag> flag = ReadVariable<CmosFailFlag>(CmosFailFlag::kId);
  if (!flag || flag->failed != 1) return;
  flag->failed = 0;
  WriteVariableIfPossible(CmosFailFlag::kId, kStoredRuntimeVariable, AsBytes(*flag));
}

}  // namespace

void CheckCmos() {
  NotifyProtocolListeners(boot_signal::kBeforeCmosCheck);
  auto* cmos = LocateProtocol<CmosStatusProtocol>();
  if (!cmos) return;
  bool settings_ask = false;
  if (StoredBootFlow() == BootFlow::FastBoot) {
    settings_ask = ExamineForFastBoot(*cmos);
  } else {
    cmos->Examine();
  }

  const auto* check = LocateProtocol<CmosCheckProtocol>();
  if (!check || check->Check(cmos) != Status::Success) return;
  if (cmos->checksum_failed == 1 || cmos->battery_failed == 1 || settings_ask) AskUser(*cmos);
}

}  // namespace boot
