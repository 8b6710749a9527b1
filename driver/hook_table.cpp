#include "driver/hook_table.h"

#include "driver/engine_status.h"
#include "engine/boot/flow/boot_menu.h"
#include "engine/boot/flow/setup_entry.h"
#include "engine/boot/health/driver_health.h"
#include "engine/boot/identity/drive_names.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/boot/policy/board_hooks.h"
#include "engine/boot/policy/legacy_policy.h"
#include "engine/boot/policy/security_items.h"
#include "engine/boot/post/logo.h"
#include "engine/boot/post/post_keys.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/saving/save.h"
#include "engine/core/services/setup_services.h"
#include "engine/textui/controls/date_time_rows.h"
#include "engine/textui/input/key_actions.h"

namespace driver {
namespace {

// The functions of a point run in the order in which they stand here.

void AssignPostHooks(engine::HookPoints& hooks) {
  hooks.engine_start.Assign({boot::ProcessOsIndications, InstallEngineStatus});

  hooks.sign_on_password.Assign({boot::CheckUserPasswordGate, boot::RegisterHddSecurityNotify});

  hooks.consoles_ready.Assign({boot::ShowPostLogoAndPrompt, boot::BlankPromptBelowUhd,
                               boot::HandlePendingReset, boot::ShowUhdLogo,
                               boot::SignalConsoleReady, boot::BlankPromptFromUhd});

  hooks.boot_logo_drawn.Assign({boot::SignalConsoleReady});

  hooks.after_sign_on.Assign({});

  hooks.poll_post_keys.Assign({boot::PollPostHotKeys, boot::PollPlatformKeyHook});

  hooks.post_tab_pressed.Assign({});
}

void AssignBootHooks(engine::HookPoints& hooks) {
  hooks.boot_flow_start.Assign({});

  hooks.boot_timeout_pass.Assign({});

  hooks.before_setup_or_boot_menu.Assign({boot::CheckSetupPassword, boot::RenameBootDriveOptions,
                                          boot::OpenFastPathBeforeMenu,
                                          boot::CountDriverHealthDrivers});

  hooks.leaving_post.Assign({});

  hooks.boot_device_popup.Assign({boot::ShowBbsPopup});

  hooks.boot_popup_choice.Assign({boot::MarkBbsPopupCalled});

  hooks.before_boot_list_entry.Assign({});

  hooks.before_legacy_boot.Assign({boot::SelectGraphicsMode, boot::ClearLegacyRsdpCopy});

  hooks.after_legacy_boot.Assign({boot::DeleteLastBootVariable, boot::LegacyBootFollowUp});

  // Not the logo's choice of mode: an image gets the console's own (boot::ConsoleModes).
  hooks.before_boot_image.Assign({boot::CopyTablesToLegacyRegion, boot::NotifyPlatformBeforeStart,
                                  boot::LaunchWindowsBootManager});

  hooks.after_boot_image.Assign({boot::NotifyPlatformAfterStart});
}

void AssignInputHooks(engine::HookPoints& hooks) {
  hooks.key_to_action.Assign({textui::GetKeyActionCode});
  hooks.mouse_to_action.Assign({textui::GetMouseActionCode});
  hooks.colour_scheme.Assign({boot::UseBuiltInColours});
  hooks.encode_password.Assign({boot::EncodePassword});

  hooks.key_refused.Assign({});
}

void AssignSetupHooks(engine::HookPoints& hooks) {
  hooks.default_caches_built.Assign({});

  hooks.setup_pages_built.Assign(
      {boot::HideSetupPagesByFormSet, textui::LeaveDateTimeRowsToGraphicalSetup});

  hooks.graphical_setup_entered.Assign({boot::InitCsmVgaPolicy, engine::InstallSetupServices});

  hooks.value_changed.Assign({});

  hooks.load_defaults.Assign({boot::LoadDefaultsHook});

  hooks.after_load_defaults.Assign({boot::CheckSecureBootKeyDatabases, boot::PublishTpmPcrItems});

  hooks.snapshot_applied.Assign({});

  hooks.after_save.Assign({boot::IncrementUpdateCount});

  hooks.after_discard.Assign({boot::CheckSecureBootKeyDatabases});

  hooks.before_setup_reset.Assign({boot::ClearCmosFlagOnExit, boot::PreserveDriveSecurityOnReset});
}

}  // namespace

void InstallHookTable() {
  engine::HookPoints& hooks = engine::Hooks();
  AssignPostHooks(hooks);
  AssignBootHooks(hooks);
  AssignInputHooks(hooks);
  AssignSetupHooks(hooks);
}

}  // namespace driver
