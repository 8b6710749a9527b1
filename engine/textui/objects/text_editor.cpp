#include "engine/textui/objects/text_editor.h"

#include "engine/core/hooks/hooks.h"
#include "engine/textui/input/key_actions.h"

namespace textui {

TextEditor::TextEditor(TextView text, size_t max_length, bool password)
    : text_(text.substr(0, max_length)), max_length_(max_length), password_(password) {}

Text TextEditor::Echo() const { return password_ ? Text(text_.size(), u'*') : Text(text_.view()); }

bool TextEditor::Accepts(char16_t character) const {
  return !IsFull() && character >= u' ' && (!password_ || character <= u'~');
}

void TextEditor::HandleKey(const KeyRecord& key, ActionKind kind) {
  switch (kind) {
    case ActionKind::Left:
    case ActionKind::Right:
    case ActionKind::Up:
    case ActionKind::Down:
    case ActionKind::Tab:
    case ActionKind::Select:
    case ActionKind::Escape:
      break;
    case ActionKind::Backspace:
      text_.RemoveLast();
      break;
    default:
      if (Accepts(key.character)) {
        text_.Append(key.character);
      } else if (!IsLockOrModifierKey(key)) {
        engine::Hooks().key_refused.Run();
      }
  }
}

}  // namespace textui
