#pragma once

#include "setup/model/row_control.h"
#include "setup/tree/page_node.h"

namespace setup {

class ValueEditor;

// One line of a page of the advanced frame: a control's prompt and its value, both live.
class SetupRow : public PageNode {
 public:
  static constexpr int kWidth = 772;
  static constexpr int kHeight = 36;

  explicit SetupRow(RowControl row);

  // The row's key: the same whenever a row is built for this control.
  static NodeKey KeyOf(const engine::Control& control);

  // The empty bar that a row is, for the page's own rows.
  static const Style kBar;
  // A prompt that can be activated, in such a bar.
  static const Style kLink;

 private:
  const engine::Control& control() const { return row_.control; }

  void BuildSubtitle();
  void BuildLink();
  void BuildPromptAndValue(const ValueEditor* editor);
  int AddReadouts(int right);
  void AddValue(const ValueEditor& editor, Box box);
  void FitTexts();
  void StartPeriodicRefresh();

  void Activate();
  void FollowReference();
  void Edit(const ValueEditor& editor, const ui::ItemValue& value);
  void RefreshDynamicItem();

  RowControl row_;
  PageNode* prompt_ = nullptr;
  PageNode* value_ = nullptr;
  int prompt_right_ = 0;  // Where the prompt has to end when there is a value.
};

// Appends the row of a control that belongs to any page.
void AppendSetupRow(PageNode& list, const engine::Control& control);

}  // namespace setup
