#pragma once

#include "engine/textui/controls/value_control.h"

namespace textui {

// A text that Enter opens in an edit popup.
class CStringControl : public ValueControl {
 public:
  using ValueControl::ValueControl;

  int GetControlHeight() const override { return HeightWith(Value()); }

 private:
  void DrawContent() override;
  bool HandleInput(Action& action) override;

  Text Value() const;
};

}  // namespace textui
