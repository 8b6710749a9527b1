#include "setup/popups/message_box.h"

#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/textui.h"

namespace setup {
namespace {

constexpr int kMinimumHeight = 30;
constexpr int kMaximumHeight = 560;

class MessageBox : public Popup {
 public:
  MessageBox(TextView heading, TextView message, MessageBoxButtons buttons,
             std::function<void(bool)> answered)
      : Popup(kBodyWidth, 0), answered_(std::move(answered)) {
    const int height = std::clamp(MeasureHeight(message, theme::kParagraph, kBodyWidth),
                                  kMinimumHeight, kMaximumHeight);
    SetBodyHeight(height);
    title().SetValue(Text(heading));
    AddToBody(theme::kParagraph, {0, 0, kBodyWidth, height}).SetValue(Text(message));

    const bool yes_no = buttons == MessageBoxButtons::YesNo;
    AddButton(yes_no ? strings::Yes : strings::Ok, [this] { Answer(true); });
    if (buttons == MessageBoxButtons::Ok) return;
    AddButton(yes_no ? strings::No : strings::Cancel, [this] { Answer(false); });
  }

  bool AllowsSoftKeyboard() const override { return false; }

 private:
  void OnBack() override { Answer(false); }

  void Answer(bool accepted) {
    Close();
    answered_(accepted);
  }

  std::function<void(bool)> answered_;
};

}  // namespace

bool ShowMessageBoxText(TextView title, TextView message, MessageBoxButtons buttons) {
  bool accepted = false;
  const auto box =
      MakeRef<MessageBox>(title, message, buttons, [&](bool answer) { accepted = answer; });
  box->RunModal();
  return accepted;
}

bool ShowMessageBoxIds(StringId title, StringId message, MessageBoxButtons buttons) {
  return ShowMessageBoxText(engine::GetText(title), engine::GetText(message), buttons);
}

void ShowError(StringId message) { ShowMessageBoxIds(strings::ErrorTitle, message); }

void Confirm(const engine::Query& query, std::function<void()> on_ok,
             std::function<void()> on_cancel) {
  Open<MessageBox>(engine::GetText(query.title), engine::GetText(query.message),
                   MessageBoxButtons::OkCancel,
                   [on_ok = std::move(on_ok), on_cancel = std::move(on_cancel)](bool accepted) {
                     const std::function<void()>& next = accepted ? on_ok : on_cancel;
                     if (next) next();
                   });
}

}  // namespace setup
