#include "engine/textui/controls/string_control.h"

#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/values/control_value.h"
#include "engine/textui/objects/popup_edit.h"

namespace textui {

Text StringControl::Value() const { return engine::GetControlText(record()).value_or({}); }

void StringControl::DrawContent() {
  DrawPrompt(ValueColour());
  DrawFitted(ValueArea(), Value(), ValueColour());
}

bool StringControl::HandleInput(Action& action) {
  if (!IsSelect(action)) return false;

  const std::optional<SecretText> text = PromptString();
  if (!text) return true;
  if (text->size() < engine::GetQuestionMinimum(record().opcode)) {
    ShowRangeError();
  } else {
    Commit(ElementBytes(text->view()));
  }
  return true;
}

std::optional<SecretText> StringControl::PromptString() const {
  const TextEditor editor(Value(), engine::GetQuestionMaximum(record().opcode), /*password=*/false);
  return PopupEdit(Prompt(), editor).Run();
}

}  // namespace textui
