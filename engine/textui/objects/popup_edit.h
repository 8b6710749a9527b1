#pragma once

#include <optional>

#include "engine/textui/objects/popup.h"
#include "engine/textui/objects/text_editor.h"

namespace textui {

// A popup in which the user types a string or a password. The screen beneath comes back when it
// is destroyed.
class PopupEdit : public TextPopup {
 public:
  PopupEdit(TextView title, TextEditor editor);

  // Runs until Enter, which gives the text, or Esc, which gives nothing.
  std::optional<SecretText> Run();

  // Also flushes, and leaves the console's cursor behind the text.
  void Draw() override;
  bool HandleAction(Action& action) override;

 private:
  enum class State : uint8_t { Editing, Accepted, Cancelled };

  void DrawTitle(int row) const override;

  ScreenRestorer restorer_;
  TextEditor editor_;
  int title_rows_ = 1;
  State state_ = State::Editing;
};

}  // namespace textui
