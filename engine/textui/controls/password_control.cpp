#include "engine/textui/controls/password_control.h"

#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/password_value.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/objects/popup_edit.h"
#include "strings/textui.h"

namespace textui {
namespace {

std::nullopt_t Refuse(StringId reason) {
  const ScreenRestorer restorer;
  ShowQueryPopup(strings::ErrorTitle, reason, MessageBoxButtons::Ok);
  return std::nullopt;
}

bool ConfirmClearing() {
  const ScreenRestorer restorer;
  return ShowQueryPopup(strings::WarningTitle, strings::ClearOldPassword,
                        MessageBoxButtons::YesNo) == kFirstButton;
}

}  // namespace

bool PasswordControl::HandleInput(Action& action) {
  if (!IsSelect(action)) return false;
  ChangePassword();
  return true;
}

void PasswordControl::ChangePassword() const {
  if (!ConfirmCurrentPassword()) return;
  const std::optional<SecretText> password = AskNewPassword();
  if (password && IsError(engine::StorePassword(record(), *password))) {
    Refuse(strings::InvalidPassword);
  }
}

bool PasswordControl::ConfirmCurrentPassword() const {
  // A secured drive has asked for its password during POST.
  const bool drive_unlocked =
      engine::IsDrivePassword(record()) &&
      !IsError(engine::BootManager().UnlockHddFromControl(record(), {}, /*verify=*/false));
  if (drive_unlocked || !engine::IsPasswordInstalled(record())) return true;

  const std::optional<SecretText> current = PromptPassword(strings::EnterCurrentPassword);
  if (!current) return false;
  if (engine::CheckPassword(record(), *current)) return true;
  Refuse(strings::InvalidPassword);
  return false;
}

std::optional<SecretText> PasswordControl::AskNewPassword() const {
  std::optional<SecretText> password = PromptPassword(strings::CreateNewPassword);
  while (password && password->empty() && !engine::IsDrivePassword(record())) {
    if (!engine::IsPasswordInstalled(record())) return Refuse(strings::InvalidPassword);
    if (ConfirmClearing()) return password;
    password = PromptPassword(strings::CreateNewPassword);
  }
  if (!password) return std::nullopt;
  if (!password->empty() && !engine::IsPasswordLengthAllowed(record(), *password)) {
    return Refuse(strings::InvalidInputRange);
  }

  const std::optional<SecretText> confirmation = PromptPassword(strings::ConfirmNewPassword);
  if (!confirmation) return std::nullopt;
  if (*confirmation != *password) return Refuse(strings::InvalidPassword);
  return password;
}

std::optional<SecretText> PasswordControl::PromptPassword(StringId title) const {
  const TextEditor editor({}, engine::GetQuestionMaximum(record().opcode), /*password=*/true);
  const std::optional<SecretText> typed = PopupEdit(engine::GetText(title), editor).Run();
  if (!typed) return std::nullopt;
  return engine::NormalisePassword(record(), *typed);
}

}  // namespace textui
