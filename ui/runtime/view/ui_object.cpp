#include "ui/runtime/view/ui_object.h"

#include "platform/singleton.h"

namespace ui {

CUiObject::CUiObject(std::function<void()> update)
    : update_(std::move(update)), serial_(GetUpdateQueue().objects_made_++) {}

void CUiObject::InvalidateUiObject() {
  if (update_pending_) return;
  update_pending_ = true;
  GetUpdateQueue().pending_.push_back(this);
}

// Each round goes from the newest object to the oldest. What an update invalidates is served in the
// same round if it is older, else in the next.
void CUpdateQueue::Flush() {
  while (!pending_.empty()) {
    uint64_t serial = objects_made_;
    while (const Ref<CUiObject> object = TakeNewestBefore(serial)) {
      serial = object->serial_;
      object->update_pending_ = false;
      object->update_();
    }
  }
}

Ref<CUiObject> CUpdateQueue::TakeNewestBefore(uint64_t serial) {
  CUiObject* newest = nullptr;
  for (CUiObject* object : pending_) {
    if (object == nullptr || object->serial_ >= serial) continue;
    if (newest == nullptr || object->serial_ > newest->serial_) newest = object;
  }
  std::erase_if(pending_, [newest](CUiObject* object) { return !object || object == newest; });
  return newest;
}

CUpdateQueue& GetUpdateQueue() { return Singleton<CUpdateQueue>(); }

}  // namespace ui
