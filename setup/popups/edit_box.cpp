#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "setup/popups/common_popups.h"
#include "setup/screens/popup.h"
#include "setup/theme.h"
#include "strings/popups.h"
#include "strings/textui.h"

namespace setup {
namespace {

constexpr int kMostPromptHeight = 300;
constexpr int kBelowPrompt = 14;
constexpr int kFieldHeight = 32;
constexpr int kBelowField = 6;
constexpr int kLimitHeight = 18;

class EditBox : public Popup {
 public:
  EditBox(Text heading, Text prompt, std::span<char16_t> text) : Popup(kBodyWidth, 0), text_(text) {
    title().SetValue(std::move(heading));
    const int height =
        std::min(MeasureHeight(prompt, theme::kParagraph, kBodyWidth), kMostPromptHeight);
    const int field_top = height + kBelowPrompt;
    const int limit_top = field_top + kFieldHeight + kBelowField;
    const size_t longest = text.size() - 1;
    SetBodyHeight(limit_top + kLimitHeight);
    AddToBody(theme::kParagraph, {0, 0, kBodyWidth, height}).SetValue(std::move(prompt));
    // The field takes no more, and without this a name would seem cut for no reason.
    AddToBody(theme::kCaption, {0, limit_top, kBodyWidth, kLimitHeight})
        .SetValue(
            FormatWideString(engine::GetText(strings::EditBoxLimit), static_cast<int>(longest)));

    PageNode& field =
        AddToBody(theme::kEditField, {0, field_top, kBodyWidth, kFieldHeight})
            .SetFormat(ui::TextLimits{.maximum = longest})
            .SetValue(Text(text.begin(), std::find(text.begin(), text.end() - 1, u'\0')))
            .On(ui::ChangeKind::Select, [this](ui::ChangeEvent& event) { Accept(event.value); });
    AddButton(strings::Ok, [this, &field] {
      field.item()->HandleAction(ui::ActionKind::Select);
      Close();
    });
    AddButton(strings::Cancel, [this] { Close(); });
  }

 private:
  void Accept(const ui::ItemValue& value) {
    if (const Text* entered = value.AsText()) {
      text_[entered->copy(text_.data(), text_.size() - 1)] = u'\0';
    }
    Close();
  }

  std::span<char16_t> text_;
};

}  // namespace

void ShowEditBox(efi::HiiHandle handle, StringId title, StringId prompt, std::span<char16_t> text) {
  if (text.empty()) return;
  const auto text_of = [handle](StringId id, StringId fallback) {
    return handle ? engine::GetText(handle, id) : engine::GetText(fallback);
  };
  MakeRef<EditBox>(text_of(title, strings::EditBoxTitle), text_of(prompt, strings::EditBoxPrompt),
                   text)
      ->RunModal();
}

}  // namespace setup
