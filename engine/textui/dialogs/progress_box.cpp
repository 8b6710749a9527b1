#include "engine/textui/dialogs/progress_box.h"

#include <algorithm>

#include "engine/textui/input/key_actions.h"
#include "engine/textui/objects/message_box.h"
#include "platform/singleton.h"

namespace textui {
namespace {

// Callers hold a box by its address, which is only ever compared: a stale one finds nothing.
class OpenProgressBoxes {
 public:
  TextMessageBox& Open(TextMessageBox::Content content) {
    boxes_.push_back(std::make_unique<TextMessageBox>(std::move(content)));
    return *boxes_.back();
  }

  TextMessageBox* Find(const void* handle) const {
    for (const auto& box : boxes_) {
      if (box.get() == handle) return box.get();
    }
    return nullptr;
  }

  void Close(const TextMessageBox& box) {
    std::erase_if(boxes_, [&](const auto& open) { return open.get() == &box; });
  }

 private:
  std::vector<std::unique_ptr<TextMessageBox>> boxes_;
};

void Update(TextMessageBox& box, const char16_t* message, uint64_t percentage, KeyEntry* key) {
  box.SetPercentage(percentage);
  if (message) box.SetMessage(message);
  box.Draw();
  const Result<KeyRecord> pressed = ReadKeyStroke();
  if (key && pressed) *key = ToKeyEntry(*pressed);
}

}  // namespace

Status RunProgressBox(ProgressBoxAction action, const char16_t* title, const char16_t* message,
                      const char16_t* hint, uint64_t percentage, void** box, KeyEntry* key) {
  OpenProgressBoxes& boxes = Singleton<OpenProgressBoxes>();
  if (action == ProgressBoxAction::Create) {
    if (!box) return Status::InvalidParameter;
    TextMessageBox& created =
        boxes.Open({TextAt(title), TextAt(message), MessageBoxButtons::Progress});
    created.SetHint(TextAt(hint));
    created.Draw();
    *box = &created;
  } else if (action == ProgressBoxAction::Update || action == ProgressBoxAction::Close) {
    TextMessageBox* open = box ? boxes.Find(*box) : nullptr;
    if (!open) return Status::Unsupported;
    if (action == ProgressBoxAction::Update) {
      Update(*open, message, percentage, key);
    } else {
      boxes.Close(*open);
    }
  }
  return Status::Success;
}

}  // namespace textui
