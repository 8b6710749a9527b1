#pragma once

#include <memory>

#include "engine/textui/controls/value_control.h"
#include "engine/textui/objects/popup_list.h"

namespace textui {

// A one-of or a checkbox: "[option]", changed with '+' and '-' or from a list.
class OptionControl : public ValueControl {
 public:
  using ValueControl::ValueControl;

  bool IsEditing() const override { return list_ != nullptr; }
  void EndEditing() override { list_.reset(); }
  int ControlHeight() const override;

 protected:
  void DrawContent() override;
  bool HandleInput(Action& action) override;

  // Opens the list, or fills the open one anew.
  void ShowList(const engine::QuestionOptions& options, size_t selected);
  PopupList* list() const { return list_.get(); }

 private:
  std::optional<size_t> FindStoredOption(const engine::QuestionOptions& options) const;
  size_t SyncOptionIndex(const engine::QuestionOptions& options) const;
  bool HandleListInput(Action& action, const engine::QuestionOptions& options);
  void Step(const engine::QuestionOptions& options, bool up) const;
  // One place of a boot, driver or legacy device order up or down.
  void MoveOrderEntry(bool up) const;

  std::unique_ptr<PopupList> list_;
};

}  // namespace textui
