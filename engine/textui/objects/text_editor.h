#pragma once

#include "engine/textui/input/action.h"
#include "platform/secret.h"

namespace textui {

// The text of an input field and what keys do to it. Every copy is wiped, password or not.
class TextEditor {
 public:
  TextEditor(TextView text, size_t max_length, bool password);

  const SecretText& text() const { return text_; }
  size_t max_length() const { return max_length_; }
  bool IsFull() const { return text_.size() >= max_length_; }

  // The text, or a '*' for each character of a password.
  Text Echo() const;

  // Typing and Backspace. A key that the field has no use for runs the refused-key hook.
  void HandleKey(const KeyRecord& key, ActionKind kind);

 private:
  bool Accepts(char16_t character) const;

  SecretText text_;
  size_t max_length_;
  bool password_;
};

}  // namespace textui
