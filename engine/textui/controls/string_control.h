#pragma once

#include <optional>

#include "engine/textui/controls/value_control.h"
#include "platform/secret.h"

namespace textui {

// A text that Enter opens in an edit popup.
class StringControl : public ValueControl {
 public:
  using ValueControl::ValueControl;

  int ControlHeight() const override { return HeightWith(Value()); }

 private:
  void DrawContent() override;
  bool HandleInput(Action& action) override;

  Text Value() const;
  // The text as the user edited it; empty after Esc.
  std::optional<SecretText> PromptString() const;
};

}  // namespace textui
