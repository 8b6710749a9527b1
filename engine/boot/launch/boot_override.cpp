#include "engine/boot/launch/boot_override.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/health/driver_health.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/legacy/legacy_selection.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/post/console.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/engine_state.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/saving/save.h"
#include "engine/textui/application/application.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/layout_metrics.h"
#include "engine/textui/screen/text_screen.h"
#include "strings/boot.h"
#include "strings/textui.h"

namespace boot {
namespace {

using engine::SpecialKind;

// Settings that need a reset must have it before anything boots.
bool MayBootNow() {
  if (!engine::TheEngineState().ResetRequested()) return !TheBootState().stay_in_setup;
  const bool saved = engine::SaveAndRequestReset();
  if (auto* application = textui::Application::Instance()) application->set_exit_requested(saved);
  return false;
}

template <typename Launch>
Status BootFromTextScreen(Launch launch) {
  if (!MayBootNow()) return Status::Success;
  textui::SavedScreen saved = textui::TheTextScreen().SaveTextScreen();
  ClearConsole(textui::kWhite);
  const Status status = launch();
  textui::SetLayoutMetrics();
  textui::TheTextScreen().RestoreTextScreen(std::move(saved));
  return status;
}

bool RunAction(engine::Control& control, SpecialKind kind, uint16_t value) {
  if (kind == SpecialKind::BootEntry) {
    const Status status =
        BootFromTextScreen([value] { return BootListEntry(value, ListOrder::Table); });
    if (IsUntoldStartFailure(status)) {
      textui::ShowQueryPopup(strings::WarningTitle, strings::BootDeviceNotStarted,
                             MessageBoxButtons::Ok);
    }
  } else if (kind == SpecialKind::ExitAction) {
    engine::GraphicalSetup().RunExitAction(value);
  } else {
    PrepareDestination(control, kind, value);
    return false;
  }
  return true;
}

}  // namespace

Status BootFiles(const engine::SpecialControl& special) {
  Status status = Status::NotFound;
  if (special.boots_firmware_file) status = BootFromFirmwareVolumeFile(special.guid);
  if (IsError(status) && special.boots_paths) status = BootAnyFileFromFileSystems(special.paths);
  return status;
}

void PrepareDestination(engine::Control& control, SpecialKind kind, uint16_t entry) {
  switch (kind) {
    case SpecialKind::DriverCallback:
      engine::KeepDriverValueIfRefused(
          engine::CallDriverCallbackForQuestion(control.handle, control.question_id, entry));
      return;
    case SpecialKind::LegacyGroup:
      return SelectBootEntryByIndex(entry);
    case SpecialKind::DriveSecurity:
      return SelectHddSecurityDrive(entry);
    case SpecialKind::HealthDriver:
      IgnoreStatus(CountDriverHealthControllers(entry), "the count is shown as it stands");
      return;
    case SpecialKind::HealthController:
      return ProcessDriverHealth(control, entry);
    default:
      return;
  }
}

bool BootOverride(engine::Control& control) {
  const std::optional<engine::SpecialTest> test = engine::GetConditionQuestionId(control);
  if (!test) return false;
  const engine::SpecialControl& special = *test->special;
  if (special.has_action) return RunAction(control, special.kind, test->value);
  if (!special.boots_firmware_file && !special.boots_paths) return false;

  if (IsError(BootFromTextScreen([&special] { return BootFiles(special); }))) {
    textui::ShowQueryPopup(strings::WarningTitle, strings::ShellBlockedBySecureBoot,
                           MessageBoxButtons::Ok);
  }
  return true;
}

}  // namespace boot
