#pragma once

#include "engine/core/values/number.h"
#include "engine/textui/controls/edit_control.h"

namespace textui {

// A number, typed or stepped with '+' and '-'. Any key that leaves the field commits what was
// typed, Esc too.
class NumericControl : public EditControl {
 public:
  NumericControl(Application& application, engine::Control record);

 private:
  void DrawContent() override;
  bool HandleInput(Action& action) override;
  Text StoredText() const override;

  uint64_t StoredValue() const;
  bool HandleSign(ActionKind kind, char16_t character);
  void CommitText();

  engine::NumberDisplay display_;
  engine::NumberType type_;
  engine::NumberRange range_;
};

}  // namespace textui
