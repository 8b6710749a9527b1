#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "setup/popups/common_popups.h"
#include "setup/popups/message_box.h"
#include "setup/screens/popup.h"
#include "setup/theme.h"
#include "strings/popups.h"
#include "strings/textui.h"

namespace setup {
namespace {

constexpr int kMostHelpHeight = 160;
constexpr int kBelowHelp = 16;

class ListPopup : public Popup {
 public:
  ListPopup(Text heading, Text help, ui::OptionList list) : Popup(kBodyWidth, 0) {
    title().SetValue(std::move(heading));
    const int top = AddHelp(std::move(help));
    SetBodyHeight(top + theme::ListBoxHeight(list.entries.size()));
    AddToBody(theme::kListBox, {0, top, kBodyWidth})
        .SetFormat(std::move(list))
        .SetValue(0)
        .OnNumber([this](uint64_t row) {
          chosen_ = row;
          Close();
        });
    // Only a row chooses.
    AddButton(strings::Ok, [this] { Close(); });
    AddButton(strings::Cancel, [this] { Close(); });
  }

  std::optional<size_t> chosen() const { return chosen_; }
  bool AllowsSoftKeyboard() const override { return false; }

 private:
  // Answers with the room that it takes.
  int AddHelp(Text help) {
    if (help.empty()) return 0;
    const int height = std::min(MeasureHeight(help, theme::kHint, kBodyWidth), kMostHelpHeight);
    AddToBody(theme::kHint, {0, 0, kBodyWidth, height}).SetValue(std::move(help));
    return height + kBelowHelp;
  }

  std::optional<size_t> chosen_;
};

bool CanBeChosen(const SelectionListItem& item) {
  return item.state == SelectionItemState::Normal &&
         item.string_id != SelectionListItem::kSeparatorId &&
         item.string_id != SelectionListItem::kKeyOnlyId;
}

}  // namespace

Result<size_t> ShowListPopup(efi::HiiHandle handle, StringId title, StringId help,
                             std::span<const SelectionListItem> items) {
  const auto text_of = [handle](StringId id) {
    return handle ? engine::GetText(handle, id) : engine::GetText(id);
  };
  ui::OptionList list;
  std::vector<size_t> places;
  for (size_t place = 0; place < items.size(); ++place) {
    if (!CanBeChosen(items[place])) continue;
    list.entries.push_back(text_of(StringId{items[place].string_id}));
    places.push_back(place);
  }
  if (places.empty()) {
    ShowError(strings::NoValidFile);
    return Status::Unsupported;
  }

  const auto popup = MakeRef<ListPopup>(text_of(title), text_of(help), std::move(list));
  popup->RunModal();
  if (!popup->chosen()) return Status::Unsupported;
  return places[*popup->chosen()];
}

}  // namespace setup
