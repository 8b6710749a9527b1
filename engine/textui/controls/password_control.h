#pragma once

#include <optional>

#include "engine/textui/controls/page_control.h"
#include "platform/secret.h"

namespace textui {

// A prompt; Enter asks for the current password, the new one and its confirmation.
class PasswordControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  void DrawContent() override { DrawPrompt(ValueColour()); }
  bool HandleInput(Action& action) override;

  void ChangePassword() const;
  bool ConfirmCurrentPassword() const;
  // Both are empty when the dialogue has ended without a password.
  std::optional<SecretText> AskNewPassword() const;
  std::optional<SecretText> PromptPassword(StringId title) const;
};

}  // namespace textui
