#pragma once

#include "engine/core/input/action_kind.h"
#include "setup/frame/row_bar.h"
#include "setup/model/row_control.h"

namespace setup {

class ValueEditor;

// A control's prompt and its value, both live.
class SetupRow : public RowBar {
 public:
  explicit SetupRow(RowControl row);

  // The row's key: the same whenever a row is built for this control.
  static NodeKey KeyOf(const engine::Control& control);

 private:
  const engine::Control& control() const { return row_.control; }

  void BuildLink();
  void BuildPromptAndValue(const ValueEditor* editor);
  int AddReadouts(int right);
  void AddValue(const ValueEditor& editor, Box box);
  void FitTexts();
  void StartPeriodicRefresh();

  void OnFocusChanged(bool focused) override;
  void Activate();
  void FollowReference();
  // `key` is what committed the value; a step key is passed on to the control's driver.
  void Edit(const ValueEditor& editor, const ui::ItemValue& value, engine::ActionKind key);
  void RefreshDynamicItem();

  RowControl row_;
  PageNode* prompt_ = nullptr;
  PageNode* value_ = nullptr;
  int prompt_right_ = 0;  // Where the prompt has to end when there is a value.
};

// Whether the control's row shows the current reading of each memory channel.
bool ShowsChannelReadouts(const engine::Control& control);
// The names of those columns, for above the first such row.
void AppendReadoutHeading(PageNode& list);

// Appends the row of a control that belongs to any page.
void AppendSetupRow(PageNode& list, const engine::Control& control);

}  // namespace setup
