#include "engine/boot/passwords/drive_prompt.h"

#include <algorithm>

#include "engine/boot/passwords/password_box.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/post_keys.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/protocols/boot_signals.h"
#include "platform/services.h"
#include "platform/status_code.h"
#include "strings/boot.h"
#include "strings/textui.h"

namespace boot {
namespace {

using Line = PasswordBox::Line;
using Password = SecureDrive::Password;

constexpr size_t kUserAttempts = 3;
constexpr size_t kAllAttempts = 5;

size_t WidestText() {
  int width = DriveSecurityRecord::kMaxLength;
  for (const StringId id : {strings::DriveEnterUserPassword, strings::DriveEnterMasterPassword,
                            strings::DriveEscapeForMaster, strings::DriveNeedsPowerCycle,
                            strings::DriveStaysLocked, strings::InvalidPassword}) {
    width = std::max(width, textui::TextColumns(engine::GetText(id)));
  }
  return width;
}

class DrivePrompt {
 public:
  explicit DrivePrompt(SecureDrive& drive) : drive_(drive), box_(drive.label(), WidestText()) {}

  void Run() {
    Outcome outcome = Ask(Password::User, kUserAttempts);
    if (outcome == Outcome::Locked && drive_.OffersMasterPassword()) {
      textui::TheTextScreen().ClearTextScreen();
      box_ = PasswordBox(drive_.label(), WidestText());
      outcome = Ask(Password::Master, kAllAttempts);
    }
    if (outcome == Outcome::Expired) box_.ShowAndWait(strings::DriveNeedsPowerCycle);
    if (outcome != Outcome::Locked) return;
    box_.ShowAndWait(strings::DriveStaysLocked);
    ReportError(boot_code::kDriveLockedError);
  }

 private:
  enum class Outcome { Unlocked, Locked, Expired };

  Outcome Ask(Password which, size_t limit) {
    while (attempts_ < limit) {
      if (drive_.HasStatus(ata_security::kAttemptsExpired)) return Outcome::Expired;
      ShowHints(which);
      const Result<SecretText> typed = box_.ReadPasswordText(DriveSecurityRecord::kMaxLength);
      if (!typed) {
        const bool timed_out = typed.status() != Status::Aborted;
        if (timed_out && which == Password::User) box_.ShowAndWait(strings::InvalidPassword);
        break;
      }
      if (IsOk(drive_.UnlockDrive(which, *typed))) return Outcome::Unlocked;
      if (++attempts_ < kAllAttempts) box_.ShowAndWait(strings::InvalidPassword);
    }
    return Outcome::Locked;
  }

  void ShowHints(Password which) const {
    if (which == Password::Master) return box_.Show(Line::Above, strings::DriveEnterMasterPassword);
    box_.Show(Line::Above, strings::DriveEnterUserPassword);
    box_.Show(Line::Below, strings::DriveEscapeForMaster);
  }

  SecureDrive& drive_;
  PasswordBox box_;
  size_t attempts_ = 0;
};

}  // namespace

void PromptHddPassword(SecureDrive& drive) {
  RunPostKeyHook();
  ResetKeyboard();
  NotifyProtocolListeners(boot_signal::kBeforeDrivePrompt);
  const textui::SavedScreen saved = textui::TheTextScreen().SaveTextScreen();
  DrivePrompt(drive).Run();
  NotifyProtocolListeners(boot_signal::kAfterDrivePrompt);
  textui::TheTextScreen().CopyFrom(*saved);
  textui::ResetConsole();
  ClearConsole(textui::kWhite);
}

}  // namespace boot
