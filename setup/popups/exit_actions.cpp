#include "setup/popups/exit_actions.h"

#include "engine/core/browser/form_browser.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/saving/queries.h"
#include "engine/core/saving/save.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/settings_snapshot.h"
#include "setup/board/board_info.h"
#include "setup/entry/setup_ui.h"
#include "setup/front_page/front_page.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "setup/screens/tool_pages_port.h"
#include "strings/setup.h"
#include "ui/runtime/loop/ui_loop.h"

namespace setup {
namespace {

constexpr engine::Query kSaveUserDefaultsQuery{strings::SaveUserDefaultsTitle,
                                               strings::SaveValuesQuestion};
constexpr engine::Query kRestoreUserDefaultsQuery{strings::RestoreUserDefaultsTitle,
                                                  strings::RestoreUserDefaultsQuestion};

void ShowNewValues(SettingsEvent cause) {
  // The profile and its mode were replaced together, so the new mode is not a customised one.
  ReadOcModeSettings();
  ToolPages().ProgramFansFromSettings();
  Screens().Announce(cause);
  Screens().RefreshAllPageRoots();
}

bool Save() {
  Screens().Announce(SettingsEvent::CollectEdits);
  const engine::VariableCache written = engine::CurrentValues();
  const Status status = engine::SaveAllVariables();
  if (status != Status::Aborted) FollowStoresAfterSave(written);
  return !IsError(status);
}

void SaveAndStay() {
  if (Save()) engine::TheEngineState().RememberSave();
  Screens().RefreshAllPageRoots();
}

void LoadPreviousValues() {
  engine::DiscardChanges();
  FollowStoresAfterDiscard();
  ShowNewValues(SettingsEvent::ValuesReplaced);
}

void DiscardAndExit() {
  LoadPreviousValues();
  engine::TheEngineState().ForgetSave();
  ui::StopMainLoop();
}

void DiscardAndShowFrontPage() {
  // A driver that has only asked for its own forms is waiting for them to close.
  if (engine::CurrentSendForm()) return DiscardAndExit();
  // The saved flag stays: a second discard must not take back the reset that a save asked for.
  LoadPreviousValues();
  ShowFrontPage();
}

void LoadOptimizedDefaults() {
  engine::Hooks().load_defaults.RunOr(engine::LoadDefaultValues, engine::StandardDefaults(),
                                      nullptr);
  ShowNewValues(SettingsEvent::DefaultsLoaded);
}

void SaveUserDefaults() {
  IgnoreStatus(engine::BuildSettingsSnapshot(),
               "it reports its own failure");  // It reports its own failure.
  engine::RememberLanguage();
}

void RestoreUserDefaults() {
  engine::ApplySettingsSnapshot();
  ShowNewValues(SettingsEvent::ValuesReplaced);
}

void ResetWithoutSaving() {
  engine::TheEngineState().ForgetSave();
  LeaveAndReset();
}

void ShowSaveResetPopup() {
  Screens().Announce(SettingsEvent::CollectEdits);
  ToolPages().OpenSaveResetPopup();
}

}  // namespace

void ConfirmAction(ExitItem code) {
  switch (code) {
    case ExitItem::SaveAndExit:
      return Confirm(engine::kSaveAndExitQuery, SaveAndExit);
    case ExitItem::DiscardAndExit:
      return Confirm(engine::kExitWithoutSavingQuery, DiscardAndExit);
    case ExitItem::Save:
      return Confirm(engine::kSaveValuesQuery, SaveAndStay);
    case ExitItem::Discard:
      return Confirm(engine::kLoadPreviousQuery, LoadPreviousValues);
    case ExitItem::LoadDefaults:
      return Confirm(engine::kLoadOptimizedQuery, LoadOptimizedDefaults);
    case ExitItem::SaveUserDefaults:
      return Confirm(kSaveUserDefaultsQuery, SaveUserDefaults);
    case ExitItem::RestoreUserDefaults:
      return Confirm(kRestoreUserDefaultsQuery, RestoreUserDefaults);
    case ExitItem::SaveAndReset:
      return ShowSaveResetPopup();
    case ExitItem::DiscardAndReset:
      return Confirm(engine::kResetWithoutSavingQuery, ResetWithoutSaving);
    case ExitItem::FirmwareUpdate:
      return ToolPages().OpenUpdateUtility();
  }
}

void ConfirmLeaveFrame() { Confirm(engine::kExitWithoutSavingQuery, DiscardAndShowFrontPage); }

void ConfirmSaveAndReset() { Confirm(engine::kSaveAndResetQuery, SaveAndReset); }

bool SaveAndExit() {
  if (!Save()) return false;
  Screens().Announce(SettingsEvent::SavedAndLeaving);
  ui::StopMainLoop();
  return true;
}

bool SaveAndReset() {
  if (!SaveAndExit()) return false;
  LeaveAndReset();
  return true;
}

void LeaveAndReset() {
  engine::TheEngineState().RequestReset();
  ui::StopMainLoop();
}

}  // namespace setup
