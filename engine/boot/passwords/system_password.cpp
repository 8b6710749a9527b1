#include "engine/boot/passwords/system_password.h"

#include <algorithm>

#include "engine/boot/passwords/password_box.h"
#include "engine/boot/passwords/password_record.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/post_keys.h"
#include "engine/boot/post/setup_launcher.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/password_settings.h"
#include "platform/services.h"
#include "platform/status_code.h"
#include "platform/variables/page_variables.h"
#include "strings/boot.h"
#include "strings/textui.h"

namespace boot {
namespace {

using engine::AccessLevel;
using Prompt = SetupLauncherProtocol::Prompt;

constexpr size_t kTries = 3;

constexpr VariableId kCheckUserPassword{u"CheckUserPSW",
                                        Guid{"EF08280A-BC68-491B-AB3B-592562DAE583"}};

AccessLevel LevelOf(TextView typed) {
  const std::optional<PasswordRecord> record = ReadPasswordVariable();
  if (!record) return AccessLevel::None;
  if (PasswordMatches(typed, record->administrator_password)) return AccessLevel::Administrator;
  if (!PasswordMatches(typed, record->user_password)) return AccessLevel::None;
  // Without an administrator, somebody must still be able to change everything.
  return IsAllZero(record->administrator_password) ? AccessLevel::Administrator : AccessLevel::User;
}

AccessLevel AskUntilRight(const PasswordBox& box) {
  for (size_t tries = kTries; tries > 0;) {
    const Result<SecretText> typed = box.ReadPasswordText(PasswordRecord::kMaxLength);
    if (typed.status() == Status::Aborted) continue;
    if (!typed) break;
    if (const AccessLevel level = LevelOf(*typed); level != AccessLevel::None) return level;
    if (--tries > 0) box.ShowAndWait(strings::InvalidPassword);
  }
  return AccessLevel::None;
}

AccessLevel CheckSystemPassword() {
  NotifyProtocolListeners(boot_signal::kPasswordPromptStart);
  ReportProgress(boot_code::kPasswordPrompt);
  RunPostKeyHook();
  ResetKeyboard();
  const textui::SavedScreen saved = textui::TheTextScreen().SaveTextScreen();

  const size_t width = std::max<size_t>(
      PasswordRecord::kMaxLength, textui::TextColumns(engine::GetText(strings::InvalidPassword)));
  const PasswordBox box(strings::EnterPasswordTitle, width);
  const AccessLevel level = AskUntilRight(box);
  if (level == AccessLevel::None) {
    NotifyProtocolListeners(boot_signal::kPasswordPromptFailed);
    ReportError(boot_code::kWrongPasswordError);
    box.Show(PasswordBox::Line::Input, strings::InvalidPassword);
  } else {
    textui::TheTextScreen().ClearTextScreen();
    ShowCursor(false);
    KeepStoredValueIfRefused(SetSystemAccess(level));
    NotifyProtocolListeners(level == AccessLevel::User ? boot_signal::kUserLevelGranted
                                                       : boot_signal::kAdministratorLevelGranted);
  }
  NotifyProtocolListeners(boot_signal::kPasswordPromptEnd);
  textui::TheTextScreen().CopyFrom(*saved);
  return level;
}

void RequirePassword(Prompt prompt) {
  AccessLevel level = AccessLevel::None;
  if (auto* launcher = InitSetupLauncher()) {
    size_t tries = kTries;
    level = static_cast<AccessLevel>(launcher->CheckSystemPassword(prompt, &tries, 0));
  } else {
    level = CheckSystemPassword();
  }
  engine::TheEngineState().GrantAccess(level);
  if (level != AccessLevel::None) return;
  // Only a reset gives further tries.
  for (;;) WaitForConsoleKey();
}

}  // namespace

InstalledPasswords GetPasswordsInstalled() {
  const std::optional<PasswordRecord> record = ReadPasswordVariable();
  if (!record) return {};
  return {!IsAllZero(record->user_password), !IsAllZero(record->administrator_password)};
}

bool CheckPostPassword() {
  if (engine::TheEngineState().access_level() != AccessLevel::None ||
      !GetPasswordsInstalled().user) {
    return false;
  }
  RequirePassword(Prompt::Post);
  return true;
}

void CheckSetupPassword() {
  if (engine::TheEngineState().access_level() != AccessLevel::None) return;
  if (GetPasswordsInstalled().administrator) return RequirePassword(Prompt::Setup);
  KeepStoredValueIfRefused(SetSystemAccess(AccessLevel::Administrator));
}

bool CheckUserPasswordGate() {
  const auto* settings = LocateProtocol<PasswordSettingsProtocol>();
  const bool at_post = !settings || !settings->setup_only || settings->force_post_prompt == 1 ||
                       ReadVariable<uint8_t>(kCheckUserPassword).value_or(0);
  return at_post && CheckPostPassword();
}

Status SetSystemAccess(AccessLevel level) {
  engine::TheEngineState().GrantAccess(level);
  if (level == AccessLevel::None) return Status::Success;
  const uint8_t restricted = level == AccessLevel::User;
  return WriteVariable(page_variable::kSystemAccess, kVolatileBootVariable, AsBytes(restricted));
}

}  // namespace boot
