#pragma once

#include "platform/services.h"

namespace board {

// Makes ours the instance that LocateProtocol finds, whether or not the firmware had one.
template <typename Protocol>
Status ReplaceProtocol(Protocol& ours) {
  const std::vector<efi::Handle> handles = LocateHandles<Protocol>();
  if (handles.empty()) return InstallProtocol(ours);
  return BootServices().ReinstallProtocolInterface(
      handles.front(), &Protocol::kGuid, HandleProtocol<Protocol>(handles.front()), &ours);
}

}  // namespace board
