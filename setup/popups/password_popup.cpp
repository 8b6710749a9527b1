#include "setup/popups/password_popup.h"

#include "engine/boot/passwords/drive_passwords.h"
#include "engine/core/values/password_value.h"
#include "platform/secret.h"
#include "setup/popups/message_box.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/boot.h"
#include "strings/popups.h"
#include "strings/textui.h"

namespace setup {
namespace {

using engine::Control;

constexpr int kLabelWidth = 232;
constexpr int kFieldLeft = kLabelWidth + 12;
constexpr int kFieldHeight = 32;
constexpr int kRowPitch = 44;

constexpr Style kPasswordField{.base = &theme::kEditField, .value = ui::ValueType::Password};

enum class Verdict { Cancelled, Accepted, OfferClearing, Invalid, WrongCurrent };

bool IsInstalled(const Control& control) {
  if (!engine::IsDrivePassword(control)) return engine::IsPasswordInstalled(control);
  return IsOk(boot::UnlockHddFromControl(control, {}, false));
}

bool Verify(const Control& control, TextView typed) {
  if (!engine::IsDrivePassword(control)) return engine::CheckPassword(control, typed);
  return IsOk(boot::UnlockHddFromControl(control, engine::NormalisePassword(control, typed), true));
}

class PasswordPopup : public Popup {
 public:
  explicit PasswordPopup(const Control& control)
      : Popup(kBodyWidth, 0), control_(control), installed_(IsInstalled(control)) {
    title().SetText(strings::EnterPasswordTitle);
    if (installed_) AddField(strings::EnterCurrentPassword, current_);
    AddField(strings::CreateNewPassword, new_);
    AddField(strings::ConfirmNewPassword, confirmation_);
    AddButton(strings::Ok, [this] {
      verdict_ = CheckPasswordEntries();
      Close();
    });
    AddButton(strings::Cancel, [this] { Close(); });
  }

  Verdict verdict() const { return verdict_; }
  TextView new_password() const { return new_; }
  bool AllowsSoftKeyboard() const override { return false; }

 private:
  void AddField(StringId label, SecretText& entry) {
    const int top = field_count_++ * kRowPitch;
    SetBodyHeight(top + kFieldHeight);
    AddToBody(theme::kBody, {0, top, kLabelWidth, kFieldHeight}).SetText(label);
    AddToBody(kPasswordField, {kFieldLeft, top, kBodyWidth - kFieldLeft, kFieldHeight})
        .SetFormat(ui::TextLimits{.maximum = control_.width / sizeof(char16_t)})
        .On(ui::ChangeKind::Key,
            [&entry](ui::ChangeEvent& event) { PasswordFieldKeyInput(entry, event); });
  }

  static void PasswordFieldKeyInput(SecretText& entry, ui::ChangeEvent& event) {
    if (event.action == ui::ActionKind::Backspace) return entry.RemoveLast();
    if (event.character >= u' ' && event.character <= u'~') return entry.Append(event.character);
    event.character = ui::ChangeEvent::kRefusedCharacter;
  }

  Verdict CheckPasswordEntries() const {
    if (installed_) {
      if (current_.empty()) return Verdict::Invalid;
      if (!Verify(control_, current_)) return Verdict::WrongCurrent;
      if (new_.empty() && confirmation_.empty() && !engine::IsDrivePassword(control_)) {
        return Verdict::OfferClearing;
      }
    }
    const bool equal = engine::NormalisePassword(control_, new_) ==
                       engine::NormalisePassword(control_, confirmation_);
    return equal && engine::IsPasswordLengthAllowed(control_, new_) ? Verdict::Accepted
                                                                    : Verdict::Invalid;
  }

  const Control& control_;
  const bool installed_;
  int field_count_ = 0;
  Verdict verdict_ = Verdict::Cancelled;
  SecretText current_;
  SecretText new_;
  SecretText confirmation_;
};

bool Ask(StringId title, StringId question) {
  return ShowMessageBoxIds(title, question, MessageBoxButtons::OkCancel);
}

void Store(const Control& control, TextView password) {
  if (IsError(engine::StorePassword(control, password))) ShowError(strings::PasswordNotStored);
  Screens().RefreshAllPageRoots();
}

// What was typed is wiped with the popup, before any question is asked.
Verdict EnterPassword(const Control& control) {
  const auto popup = MakeRef<PasswordPopup>(control);
  popup->RunModal();
  if (popup->verdict() == Verdict::Accepted) Store(control, popup->new_password());
  return popup->verdict();
}

// True when the user wants to start again.
bool FollowUp(const Control& control, Verdict verdict) {
  switch (verdict) {
    case Verdict::OfferClearing:
      if (!Ask(strings::WarningTitle, strings::ClearOldPassword)) return true;
      Store(control, {});
      return false;
    case Verdict::Invalid:
      return Ask(strings::ErrorTitle, strings::InvalidPassword);
    case Verdict::WrongCurrent:
      return Ask(strings::ErrorTitle, strings::RetryCurrentPassword);
    default:
      return false;
  }
}

}  // namespace

// Modal throughout, so that no change of the forms can take the control away meanwhile.
void OpenPasswordPopup(const Control& control) {
  const Control question = control;
  while (FollowUp(question, EnterPassword(question))) {
  }
}

}  // namespace setup
