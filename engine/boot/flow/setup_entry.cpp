#include "engine/boot/flow/setup_entry.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/options/order.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/boot/post/graphics.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/setup_data.h"
#include "platform/protocols/boot_signals.h"
#include "platform/services.h"
#include "platform/status_code.h"
#include "platform/variables/secure_boot_setup.h"
#include "platform/variables/tool_requests.h"

namespace boot {
namespace {

using engine::BootPhase;

constexpr efi::FormId kTopLevelForms[] = {10003, 10004, 10009, 10010, 10013, 10015, 10017, 10018};
constexpr efi::FormId kHiddenForms[] = {10001, 10019};
constexpr Guid kHiddenFormset{"941BC855-BF7E-4FCB-882F-7AEAD15C9D47"};

}  // namespace

void ReadBoardFlags() {
  if (ReadVariable<uint8_t>(kWizardRaidFlag).value_or(0) != 0 ||
      ReadVariable<uint8_t>(kEnterYvUpdate).value_or(0) == 1) {
    TheBootState().flow = BootFlow::BoardTool;
  }
}

void SignalReadyToBoot() {
  if (std::exchange(TheBootState().setup_entry_announced, true)) return;
  NotifyProtocolListeners(boot_signal::kSetupEntry);
  engine::Hooks().before_setup_or_boot_menu.RunOr(CheckSetupPassword);
  // The prompt shows in the console's own mode; setup and its boot menu draw in theirs.
  const BootPhase phase = engine::TheEngineState().boot_phase();
  if (phase == BootPhase::SetupEntered || phase == BootPhase::GraphicalSetup ||
      phase == BootPhase::BootMenu) {
    SetGraphicsMode1024();
  }
  NotifyProtocolListeners(boot_signal::kSetupEntry);
  ReportProgress(boot_code::kSetupEntry);
}

void HideSetupPagesByFormSet() {
  for (engine::Page& page : engine::Model().pages()) {
    const bool of_board = page.id.formset == kBoardFormsetGuid;
    if (of_board && Contains(kTopLevelForms, page.form_id)) page.parent = engine::kRootPage;
    if (of_board ? Contains(kHiddenForms, page.form_id)
                 : page.id.formset == kHiddenFormset && page.form_id == 0) {
      page.hidden = true;
      page.dynamic = false;
    }
  }
}

}  // namespace boot
