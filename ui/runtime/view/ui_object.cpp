#include "ui/runtime/view/ui_object.h"

#include "platform/singleton.h"

namespace ui {

UiObject::UiObject(std::function<void()> update)
    : update_(std::move(update)), serial_(Updates().objects_made_++) {}

void UiObject::InvalidateUiObject() {
  if (update_pending_) return;
  update_pending_ = true;
  Updates().pending_.push_back(this);
}

// Each round goes from the newest object to the oldest. What an update invalidates is served in the
// same round if it is older, else in the next.
void UpdateQueue::Flush() {
  while (!pending_.empty()) {
    uint64_t serial = objects_made_;
    while (const Ref<UiObject> object = TakeNewestBefore(serial)) {
      serial = object->serial_;
      object->update_pending_ = false;
      object->update_();
    }
  }
}

Ref<UiObject> UpdateQueue::TakeNewestBefore(uint64_t serial) {
  UiObject* newest = nullptr;
  for (UiObject* object : pending_) {
    if (object == nullptr || object->serial_ >= serial) continue;
    if (newest == nullptr || object->serial_ > newest->serial_) newest = object;
  }
  std::erase_if(pending_, [newest](UiObject* object) { return !object || object == newest; });
  return newest;
}

UpdateQueue& Updates() { return Singleton<UpdateQueue>(); }

}  // namespace ui
