#pragma once

#include <optional>
#include <vector>

#include "ui/widgets/setup_item.h"

namespace ui {

class ScrollViewport;
class TextBlockItem;

// The entries of an OptionList as rows, ten at a time, one of them selected. Reports Select with
// the index of the chosen row (and MouseClick as its action when a click chose it), and Back.
class ListBoxItem : public SetupItem {
 public:
  static constexpr size_t kVisibleRows = 10;
  static constexpr int kBorderHeight = 8;  // Above and below the rows together.

  explicit ListBoxItem(View& parent);

  size_t row_count() const { return row_count_; }
  size_t selected_index() const { return selected_; }
  // Null beyond the last row, and while a hidden list has put off making its rows.
  TextBlockItem* RowAt(size_t index) const;

  // Shows a list that was hidden, with the row of its value selected and in view.
  void ShowAtValue();

  void ApplyAttributes(AttributeList attributes) override;
  void SetAttachment(ItemFormat format) override;
  void SetData(ItemValue value) override;
  void SetItemState(ItemState state) override;
  View* ChildHost() override { return &rows_view_; }
  bool HandleAction(ActionKind action) override;
  void SetHotOn() override;
  void SetHotOff() override;
  void OnClickedAway(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyListAttribute(const AttributeRecord& record);
  void UpdateRows();
  void AddRow();
  void FillRow(TextBlockItem& row, TextView entry);
  void FitHeightToRows();

  void Navigate(ActionKind action);
  void PageUp();
  void PageDown();
  void Select(size_t index);
  void ShowHotRow(TextBlockItem* row);
  std::optional<Anchor> OverhangOf(const TextBlockItem& row) const;
  void StopScrolling();
  void JumpToSelection();

  void OnRowClicked(size_t index);
  void Step(bool forwards);
  void Choose(size_t index, ActionKind cause = ActionKind::None);
  void Cancel();

  ScrollViewport& viewport_;
  View& rows_view_;
  std::vector<TextBlockItem*> rows_;
  Weak<TextBlockItem> hot_row_;
  bool rows_are_stale_ = false;
  size_t row_count_ = 0;
  size_t value_ = 0;
  size_t selected_ = 0;

  PerState<gfx::Colour> row_text_colours_;
  PerState<gfx::Colour> row_backgrounds_;
  int row_height_ = 0;
  int fixed_height_ = 0;
  bool fits_rows_ = true;
  bool close_on_click_away_ = false;
  bool choose_on_second_click_ = false;
  std::optional<size_t> clicked_row_;  // Selected by the last click, with no key since.
};

}  // namespace ui
