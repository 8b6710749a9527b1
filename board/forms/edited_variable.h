#pragma once

#include "platform/protocols/setup_services.h"
#include "platform/services.h"

namespace board {

// Setup's working copy of a variable; null outside the graphical setup.
template <typename Layout>
Layout* FindEdited() {
  const auto* services = LocateProtocol<SetupServicesProtocol>();
  void* data = nullptr;
  size_t size = 0;
  if (!services ||
      IsError(services->FindCachedVariable(Layout::kName, &Layout::kGuid, &data, &size))) {
    return nullptr;
  }
  return size >= sizeof(Layout) ? static_cast<Layout*>(data) : nullptr;
}

}  // namespace board
