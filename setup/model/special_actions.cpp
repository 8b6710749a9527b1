#include "setup/model/special_actions.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/health/driver_health.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/legacy/legacy_selection.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/post/graphics.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/engine_state.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/popups/exit_actions.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "strings/boot.h"
#include "strings/textui.h"

namespace setup {
namespace {

using engine::SpecialKind;

bool MayBootNow() {
  if (engine::State().reset_required) {
    ConfirmSaveAndReset();
    return false;
  }
  return !boot::State().stay_in_setup;
}

void BootFile(const engine::SpecialControl& special) {
  if (!MayBootNow()) return;
  const Status status = BootFromSetup([&] {
    return special.boots_firmware_file ? boot::BootFromFirmwareVolumeFile(special.guid)
                                       : boot::BootAnyFileFromFileSystems(special.paths);
  });
  if (IsError(status)) ShowMessageBoxIds(strings::WarningTitle, strings::ShellBlockedBySecureBoot);
}

void BootEntry(size_t entry) {
  if (!MayBootNow()) return;
  BootFromSetup([entry] { return boot::BootListEntry(entry, boot::ListOrder::BootOrder); });
}

// What has to happen before the reference's page opens.
void PrepareDestination(engine::Control& control, SpecialKind kind, uint16_t entry) {
  switch (kind) {
    case SpecialKind::DriverCallback:
      engine::CallDriverCallbackForQuestion(control.handle, control.question_id, entry);
      return;
    case SpecialKind::LegacyGroup:
      return boot::SelectBootEntryByIndex(entry);
    case SpecialKind::DriveSecurity:
      return boot::SelectHddSecurityDrive(entry);
    case SpecialKind::HealthDriver:
      boot::CountDriverHealthControllers(entry);
      return;
    case SpecialKind::HealthController:
      return boot::ProcessDriverHealth(control, entry);
    default:
      return;
  }
}

}  // namespace

bool HandleControlSpecialAction(engine::Control& control) {
  const std::optional<engine::SpecialTest> test = engine::GetConditionQuestionId(control);
  if (!test) return false;
  const engine::SpecialControl& special = *test->special;
  if (!special.has_action) {
    if (!special.boots_firmware_file && !special.boots_paths) return false;
    BootFile(special);
  } else if (special.kind == SpecialKind::BootEntry) {
    BootEntry(test->value);
  } else if (special.kind == SpecialKind::ExitAction) {
    ConfirmAction(static_cast<ExitItem>(test->value));
  } else {
    PrepareDestination(control, special.kind, test->value);
    return false;
  }
  return true;
}

Status BootFromSetup(const std::function<Status()>& launch) {
  boot::ScreenCopy screen = boot::ScreenCopy::Take();
  PausePointer();
  const Status status = launch();
  ResumePointer();
  screen.PutBack();
  Screens().RefreshAllPageRoots();
  return status;
}

}  // namespace setup
