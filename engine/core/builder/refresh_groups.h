#pragma once

#include <vector>

#include "engine/core/model/page.h"
#include "platform/event.h"

namespace engine {

// Reloads a control's value whenever a driver signals the event group that its REFRESH_ID names.
class RefreshGroups {
 public:
  // For each control of the page that names a group.
  void RegisterRefreshEvents(const Page& page);
  void Close(efi::HiiHandle handle);
  void CloseAll() { members_.clear(); }

 private:
  struct Member {
    efi::HiiHandle handle;
    Event event;
  };

  std::vector<Member> members_;
};

}  // namespace engine
