#include "setup/model/special_actions.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/launch/boot_override.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/post/graphics.h"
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
  if (engine::TheEngineState().ResetRequested()) {
    ConfirmSaveAndReset();
    return false;
  }
  return !boot::TheBootState().stay_in_setup;
}

void BootFile(const engine::SpecialControl& special) {
  if (!MayBootNow()) return;
  StartShellFromSetup([&] { return boot::BootFiles(special); });
}

void BootEntry(size_t entry) {
  if (!MayBootNow()) return;
  BootEntryFromSetup(entry, boot::ListOrder::BootOrder);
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
    boot::PrepareDestination(control, special.kind, test->value);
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

void StartShellFromSetup(const std::function<Status()>& launch) {
  if (IsError(BootFromSetup(launch))) {
    ShowMessageBoxIds(strings::WarningTitle, strings::ShellBlockedBySecureBoot);
  }
}

void BootEntryFromSetup(size_t entry, boot::ListOrder order) {
  TellIfNotStarted(BootFromSetup([=] { return boot::BootListEntry(entry, order); }));
}

void TellIfNotStarted(Status status) {
  if (boot::IsUntoldStartFailure(status)) {
    ShowMessageBoxIds(strings::WarningTitle, strings::BootDeviceNotStarted);
  }
}

}  // namespace setup
