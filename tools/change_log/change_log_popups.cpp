#include "tools/change_log/change_log_popups.h"

#include "engine/core/strings/hii_strings.h"
#include "platform/services.h"
#include "setup/popups/exit_actions.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/change_log.h"
#include "strings/engine.h"
#include "strings/textui.h"
#include "tools/change_log/change_list.h"
#include "tools/change_log/event_log.h"

namespace tools {
namespace {

namespace theme = setup::theme;

// Wider than most popups: a line holds a prompt and two values.
constexpr int kListWidth = 640;
constexpr int kIntroductionHeight = 22;
constexpr int kListTop = 36;

constexpr setup::Style kLines{.base = &theme::kListBox,
                              .attributes = {{ui::Attribute::TextSize, 14}}};

class LinesPopup : public setup::Popup {
 protected:
  LinesPopup(StringId heading, StringId introduction, std::vector<Text> lines)
      : Popup(kListWidth, 0) {
    // Without changes the list only says so: there is nothing in it to choose.
    const bool has_lines = !lines.empty();
    if (!has_lines) lines.push_back(engine::GetText(strings::NoChanges));
    title().SetText(heading);
    AddToBody(theme::kBody, {0, 0, kListWidth, kIntroductionHeight}).SetText(introduction);
    SetBodyHeight(kListTop + theme::ListBoxHeight(lines.size()));
    AddToBody(kLines, {0, kListTop, kListWidth})
        .SetFormat(ui::OptionList{std::move(lines)})
        .SetValue(0)
        .SetFocusable(has_lines);
  }
};

// Changes that the list cannot name are saved as well, and the list must not claim that there are
// none.
std::vector<Text> SaveResetLines(std::vector<Text> changes, bool unlisted) {
  if (unlisted) changes.push_back(engine::GetText(strings::UnlistedChanges));
  return changes;
}

class SaveResetPopup : public LinesPopup {
 public:
  SaveResetPopup(const std::vector<Text>& changes, bool unlisted)
      : LinesPopup(strings::SaveAndResetTitle, strings::SaveAndResetQuestion,
                   SaveResetLines(changes, unlisted)),
        changes_(changes),
        listed_at_(CurrentTime().value_or({})),
        ok_(AddButton(strings::Ok, [this] { SaveResetOk(); })) {
    AddButton(strings::Cancel, [this] { Close(); });
  }

 private:
  void FocusByDefault() override { ok_.Focus(); }

  void SaveResetOk() {
    Close();
    if (!setup::SaveAndReset()) return;
    // The settings are safe by now, so a log that cannot be written stops nothing.
    if (!changes_.empty()) KeepStoredValueIfRefused(WriteEventLog(listed_at_, changes_));
    setup::Screens().Announce(setup::SettingsEvent::SavedFromChangeList);
  }

  std::vector<Text> changes_;
  efi::Time listed_at_;
  setup::PageNode& ok_;
};

class LastModifiedPopup : public LinesPopup {
 public:
  LastModifiedPopup()
      : LinesPopup(strings::LastModifiedTitle, strings::LastModifiedHelp, ReadEventLog()) {
    AddButton(strings::Cancel, [this] { Close(); });
  }
};

}  // namespace

void OpenSaveResetPopup() { setup::Open<SaveResetPopup>(BuildChangeList(), HasUnlistedChanges()); }

void OpenLastModifiedPopup() { setup::Open<LastModifiedPopup>(); }

}  // namespace tools
