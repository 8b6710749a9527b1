#include "engine/textui/dialogs/selection_popup.h"

#include <algorithm>

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/input/input_poller.h"
#include "engine/textui/input/key_actions.h"
#include "engine/textui/objects/popup_list.h"

namespace textui {
namespace {

// The caller's items on a list, which wants the hidden ones last.
class SelectionPopup {
 public:
  SelectionPopup(efi::HiiHandle package, uint16_t title_id, uint16_t legend_id,
                 std::span<SelectionListItem> items)
      : package_(package), title_id_(title_id), legend_id_(legend_id), items_(items) {}

  Status Run(uint16_t& selected) {
    FillList();
    Highlight(selected < items_.size() && EntryFor(selected).IsSelectable() ? selected
                                                                            : order_.front());
    if (!list_.selected()) return Status::Unsupported;

    InputPoller poller;
    for (;;) {
      list_.Draw();
      TheTextScreen().FlushScreenRows();
      Action action = poller.WaitForAction();
      if (const std::optional<Status> end = Handle(action, selected)) return *end;
    }
  }

 private:
  Text TextOf(uint16_t id) const { return id ? engine::GetText(package_, StringId{id}) : Text(); }

  PopupList::Entry EntryFor(size_t index) const {
    const SelectionListItem& item = items_[index];
    return {TextOf(item.string_id), item.string_id == SelectionListItem::kSeparatorId, item.state,
            item.key};
  }

  void FillList() {
    for (SelectionListItem& item : items_) {
      if (item.string_id == SelectionListItem::kKeyOnlyId &&
          item.state != SelectionItemState::NotSelectable) {
        item.state = SelectionItemState::KeyOnly;
      }
    }
    order_.clear();
    std::vector<PopupList::Entry> entries;
    for (bool hidden : {false, true}) {
      for (size_t index = 0; index < items_.size(); ++index) {
        PopupList::Entry entry = EntryFor(index);
        if (entry.IsHidden() != hidden) continue;
        order_.push_back(index);
        entries.push_back(std::move(entry));
      }
    }
    list_.SetItems(TextOf(title_id_), TextOf(legend_id_), std::move(entries));
  }

  void Highlight(uint16_t index) {
    list_.Select(std::find(order_.begin(), order_.end(), index) - order_.begin());
  }

  // The popup's result, when the action ends it.
  std::optional<Status> Handle(Action& action, uint16_t& selected) {
    list_.HandleAction(action);
    if (const std::optional<int> position = list_.selected()) selected = order_[*position];

    const std::optional<PopupList::Outcome> outcome = list_.TakeOutcome();
    const bool escaped = (outcome && !outcome->chosen) || IsClickAway(action);
    if (Cancels(action, escaped)) return Status::Aborted;
    if (outcome && outcome->chosen) return Choose(order_[*outcome->chosen], selected);
    return std::nullopt;
  }

  bool IsClickAway(const Action& action) const {
    return engine::TheEngineState().boot_phase() == engine::BootPhase::GraphicalSetup &&
           action.IsMouseOutside(list_.area()) &&
           (action.Kind() == ActionKind::Escape || action.Kind() == ActionKind::MouseClick);
  }

  // The keys of the items that cannot be selected, if there are any, take the place of Esc.
  bool Cancels(const Action& action, bool escaped) const {
    for (const SelectionListItem& item : items_) {
      if (item.state != SelectionItemState::NotSelectable) continue;
      if (action.key() && KeyMatches(*action.key(), item.key)) return true;
      escaped = false;
    }
    return escaped;
  }

  std::optional<Status> Choose(uint16_t index, uint16_t& selected) {
    const SelectionListItem& item = items_[index];
    if (!item.callback) {
      selected = index;
      return Status::Success;
    }
    engine::KeepDriverValueIfRefused(item.callback(item.context, &list_, &index, nullptr));

    // The callback may have changed any item or string.
    FillList();
    if (selected >= items_.size()) return std::nullopt;
    if (EntryFor(selected).IsHidden() && !items_[selected].callback) return Status::Success;
    Highlight(selected);
    return std::nullopt;
  }

  efi::HiiHandle package_;
  uint16_t title_id_;
  uint16_t legend_id_;
  std::span<SelectionListItem> items_;
  std::vector<uint16_t> order_;  // The caller's index of each entry of the list.
  PopupList list_{PopupList::Mode::Items};
};

}  // namespace

Status RunSelectionPopup(efi::HiiHandle package, uint16_t title_id, uint16_t legend_id,
                         std::span<SelectionListItem> items, uint16_t& selected) {
  if (items.empty()) return Status::Unsupported;
  return SelectionPopup(package ? package : engine::EngineHiiHandle(), title_id, legend_id, items)
      .Run(selected);
}

}  // namespace textui
