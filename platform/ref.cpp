#include "platform/ref.h"

#include <limits>

void RefCounted::Release() const {
  if (--references_ != 0) return;
  // References that the destructors take and drop must not destroy the object a second time.
  references_ = std::numeric_limits<int>::max() / 2;
  ClearWeakLinks();
  delete this;
}

void RefCounted::ClearWeakLinks() const {
  while (weak_links_) weak_links_->Watch(nullptr);
}

void WeakLink::Watch(const RefCounted* target) {
  if (target == target_) return;
  if (target_) {
    (previous_ ? previous_->next_ : target_->weak_links_) = next_;
    if (next_) next_->previous_ = previous_;
  }
  target_ = target;
  previous_ = nullptr;
  next_ = target ? std::exchange(target->weak_links_, this) : nullptr;
  if (next_) next_->previous_ = this;
}
