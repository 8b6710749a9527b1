#include "engine/textui/controls/edit_control.h"

#include <algorithm>

#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {

// Room for a sign and every decimal digit of the question's width.
size_t EditControl::LengthLimit() const { return std::max<size_t>(3 * record().width, 4); }

void EditControl::Type(char16_t character) {
  if (!typed_) typed_.emplace();
  if (typed_->size() < LengthLimit()) typed_->push_back(character);
}

bool EditControl::EraseLast() {
  const Text text = CurrentText();
  if (text.empty()) return false;
  typed_ = text.substr(0, text.size() - 1);
  return true;
}

void EditControl::DrawContent() {
  DrawPrompt(PromptColour());

  CellColour colour = ValueColour();
  if (focused()) {
    colour = WithForeground(colours().edit_background,
                            typed_ ? colours().edit_foreground : colours().selected_foreground);
  }
  const CellRect field = ValueArea();
  const int width = std::min<int>(LengthLimit(), field.width - 2);
  TheTextScreen().DrawText(field.column, field.row, Repeated(u' ', width), colour);
  TheTextScreen().DrawText(field.column, field.row, CurrentText(), colour);
}

}  // namespace textui
