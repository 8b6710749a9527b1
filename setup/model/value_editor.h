#pragma once

#include "engine/core/input/action_kind.h"
#include "engine/core/model/control.h"
#include "platform/status.h"
#include "ui/widgets/item_value.h"
#include "ui/widgets/setup_item.h"

namespace setup {

// How the value of one kind of control goes to its item, and comes back.
class ValueEditor {
 public:
  // Null for a kind whose row has no value.
  static const ValueEditor* For(engine::ControlKind kind);

  virtual ui::ValueType ValueTypeOf(const engine::Control&) const = 0;
  virtual ui::ItemFormat BuildItemFormat(const engine::Control&) const { return {}; }
  // Empty when there is nothing to show.
  virtual ui::ItemValue ItemValueOf(const engine::Control&) const = 0;

  // Stores what the user entered, and lets the control's driver have its say, telling it which
  // step key committed a typed value. After a failure the old value holds.
  Status Edit(const engine::Control& control, const ui::ItemValue& value,
              engine::ActionKind step_key = engine::ActionKind::None) const;

 private:
  virtual Status Write(const engine::Control&, const ui::ItemValue&) const {
    return Status::Unsupported;
  }
};

ui::ItemState GetItemConditionState(const engine::Control& control);

// Choosing an option of this control deletes a boot or driver option.
bool DeletesOption(const engine::Control& control);

// Makes the language at this position of engine::Languages() the platform's, at once.
Status ChooseLanguage(size_t position);

}  // namespace setup
