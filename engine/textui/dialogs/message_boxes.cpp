#include "engine/textui/dialogs/message_boxes.h"

#include "engine/core/strings/hii_strings.h"
#include "engine/textui/input/input_poller.h"
#include "engine/textui/input/key_actions.h"
#include "engine/textui/objects/message_box.h"
#include "platform/services.h"

namespace textui {
namespace {

// Runs the box until it is answered or `closes` takes a key.
template <typename Closes>
void RunMessageBoxLoop(TextMessageBox& box, Closes closes) {
  InputPoller poller;
  for (;;) {
    box.Draw();
    Action action = poller.WaitForAction();
    box.HandleAction(action);
    if (box.choice() || (action.key() && closes(*action.key()))) return;
  }
}

// A missing string ends the row.
Result<std::vector<Text>> CustomButtons(const MessageBoxRequest& request) {
  std::vector<Text> labels;
  if (request.type.buttons != MessageBoxButtons::Custom) return labels;
  if (request.button_ids.empty()) return Status::InvalidParameter;
  if (request.button_ids.size() > MessageBoxRequest::kMaxButtons) return Status::Unsupported;
  for (uint16_t id : request.button_ids) {
    std::optional<Text> label = engine::GetHiiString(engine::EngineHiiHandle(), StringId{id});
    if (!label) break;
    labels.push_back(std::move(*label));
  }
  return labels;
}

}  // namespace

Result<MessageBoxAnswer> RunMessageBox(const MessageBoxRequest& request) {
  if (!SystemTable().ConIn) return Status::NotReady;
  ASSIGN_OR_RETURN(std::vector<Text> buttons, CustomButtons(request));

  // Only the low byte of the style picks the colours.
  TextMessageBox box({request.title, request.message, request.type, request.hint,
                      static_cast<uint8_t>(request.style), std::move(buttons)});
  if (request.style & MessageBoxRequest::kClearScreenStyle) TheTextScreen().ClearTextScreen();

  MessageBoxAnswer answer;
  RunMessageBoxLoop(box, [&](const KeyRecord& key) {
    if (request.closing_keys.empty()) return request.type.buttons == MessageBoxButtons::None;
    for (const KeyEntry& closing : request.closing_keys) {
      if (KeyMatches(key, closing)) answer.closing_key = ToKeyEntry(key);
    }
    return answer.closing_key.has_value();
  });
  answer.choice = box.choice();
  return answer;
}

Result<uint8_t> ShowChoiceBox(TextView title, TextView message, MessageBoxType type) {
  if (type.buttons == MessageBoxButtons::Custom) return Status::InvalidParameter;
  TextMessageBox box({title, message, type});
  RunMessageBoxLoop(box, [](const KeyRecord&) { return false; });
  return *box.choice();
}

uint8_t ShowQueryPopup(StringId title, StringId message, MessageBoxType type) {
  return ShowChoiceBox(engine::GetText(title), engine::GetText(message), type).value_or(kNoChoice);
}

}  // namespace textui
