#pragma once

#include <optional>

#include "engine/textui/controls/value_control.h"

namespace textui {

// A value that is typed in place. Editing begins with the first character, which replaces the
// text, or with Backspace, which shortens it.
class EditControl : public ValueControl {
 public:
  using ValueControl::ValueControl;

  bool IsEditing() const override { return typed_.has_value(); }
  void EndEditing() override { typed_.reset(); }

 protected:
  void DrawContent() override;

  // The stored value as it is shown.
  virtual Text StoredText() const = 0;

  Text CurrentText() const { return typed_ ? *typed_ : StoredText(); }
  void Type(char16_t character);
  // False when there is nothing to erase.
  bool EraseLast();

 private:
  size_t LengthLimit() const;

  std::optional<Text> typed_;
};

}  // namespace textui
