#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ref.h"

namespace ui {

// An object whose reaction is put off: however often it is invalidated during a loop pass, its
// Update runs once, near the end of that pass.
class UiObject : public RefCounted {
 public:
  explicit UiObject(std::function<void()> update);

  void InvalidateUiObject();

 private:
  friend class UpdateQueue;

  std::function<void()> update_;
  uint64_t serial_;
  bool update_pending_ = false;
};

class UpdateQueue {
 public:
  // Updates the invalidated objects, newest first, until no update invalidates another.
  void Flush();

 private:
  friend class UiObject;

  Ref<UiObject> TakeNewestBefore(uint64_t serial);

  std::vector<Weak<UiObject>> pending_;
  uint64_t objects_made_ = 0;
};

UpdateQueue& Updates();
inline void FlushUpdateQueue() { Updates().Flush(); }

}  // namespace ui
