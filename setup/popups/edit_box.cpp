#include <algorithm>

#include "engine/core/strings/hii_strings.h"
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

class EditBox : public Popup {
 public:
  EditBox(Text heading, Text prompt, std::span<char16_t> text) : Popup(kBodyWidth, 0), text_(text) {
    title().SetValue(std::move(heading));
    const int height =
        std::min(MeasureHeight(prompt, theme::kParagraph, kBodyWidth), kMostPromptHeight);
    SetBodyHeight(height + kBelowPrompt + kFieldHeight);
    AddToBody(theme::kParagraph, {0, 0, kBodyWidth, height}).SetValue(std::move(prompt));

    PageNode& field =
        AddToBody(theme::kEditField, {0, height + kBelowPrompt, kBodyWidth, kFieldHeight})
            .SetFormat(ui::TextLimits{.maximum = text.size() - 1})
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
