#pragma once

#include "platform/singleton.h"

namespace ui {

// What the items share with each other and with the screens built from them.
struct ItemContext {
  // Off while a page slides or a drop-down or picker is open: the periodic refresh then leaves
  // pages alone.
  bool page_idle = true;
};

inline ItemContext& Context() { return Singleton<ItemContext>(); }

}  // namespace ui
