#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/textui/objects/popup.h"

namespace textui {

// A column of entries to choose from, with a scroll bar when they do not fit. The screen beneath
// comes back when the list is destroyed. The owner redraws it after every action.
class PopupList : public TextPopup {
 public:
  enum class Mode : uint8_t {
    Options,  // Of a question: a plain popup, with Page Up and Page Down.
    Items,    // Of another driver: title bar and legend, entries with keys.
  };

  struct Entry {
    Text text;
    bool separator = false;
    SelectionItemState state = SelectionItemState::Normal;
    KeyEntry key = {};

    bool IsHidden() const;
    bool IsSelectable() const;
  };

  // How the user ended the choosing: with an entry, or without one.
  struct Outcome {
    std::optional<int> chosen;
  };

  explicit PopupList(Mode mode);

  // Hidden entries must come last. Wipes the old box from the buffer; the selection moves only if
  // it has to.
  void SetItems(TextView title, TextView legend, std::vector<Entry> entries);

  // Empty when no entry is selectable.
  std::optional<int> selected() const;
  // Takes the next selectable entry from `index` on, wrapping round.
  void Select(int index) { SelectFrom(index, 1); }

  int RowOf(int index) const { return area().row + 1 + index - first_visible_; }

  // The outcome of the last action, if it had one.
  std::optional<Outcome> TakeOutcome() { return std::exchange(outcome_, std::nullopt); }

  void Draw() override;
  bool HandleAction(Action& action) override;

 private:
  int VisibleRows() const { return area().height - 2; }
  bool HasScrollBar() const { return shown_count_ > VisibleRows(); }

  void SelectFrom(int index, int direction);
  void ChooseByKey(const KeyRecord& key);
  void FollowSelection();
  void DrawScrollBar() const;
  void DrawEntry(int index) const;

  Mode mode_;
  ScreenRestorer restorer_;
  std::vector<Entry> entries_;
  int shown_count_ = 0;
  int selected_ = 0;
  int first_visible_ = 0;
  std::optional<Outcome> outcome_;
};

}  // namespace textui
