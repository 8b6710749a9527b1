#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ref.h"

namespace ui {

// An object whose reaction is put off: however often it is invalidated during a loop pass, its
// Update runs once, near the end of that pass.
class CUiObject : public RefCounted {
 public:
  explicit CUiObject(std::function<void()> update);

  void InvalidateUiObject();

 private:
  friend class CUpdateQueue;

  std::function<void()> update_;
  uint64_t serial_;
  bool update_pending_ = false;
};

class CUpdateQueue {
 public:
  // Updates the invalidated objects, newest first, until no update invalidates another.
  void Flush();

 private:
  friend class CUiObject;

  Ref<CUiObject> TakeNewestBefore(uint64_t serial);

  std::vector<Weak<CUiObject>> pending_;
  uint64_t objects_made_ = 0;
};

CUpdateQueue& GetUpdateQueue();
inline void FlushUpdateQueue() { GetUpdateQueue().Flush(); }

}  // namespace ui
