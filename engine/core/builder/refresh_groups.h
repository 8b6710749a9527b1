#pragma once

#include <vector>

#include "engine/core/model/page.h"
#include "platform/efi/hii.h"
#include "platform/event.h"

namespace engine {

// Reloads a control's value whenever a driver signals the event group that its REFRESH_ID names.
// The notification reloads the value and calls the driver back at once, and only records what the
// screens are to hear of it: DeliverNotices hands that on from the loop's next pass, so that
// nothing above the engine runs at notify level, in the middle of whatever the loop was doing.
class RefreshGroups {
 public:
  // For each control of the page that names a group.
  void RegisterRefreshEvents(const Page& page);
  // What was recorded for the handle's controls goes with them.
  void Close(efi::HiiHandle handle);
  void CloseAll();

  // At notify level: an action request that a driver's callback returned, for the loop to carry
  // out.
  void HoldActionRequest(efi::BrowserActionRequest request);
  // From the loop: tells the screens of the controls reloaded and the requests held since the last
  // delivery, in that order.
  void DeliverNotices();

 private:
  struct Member {
    efi::HiiHandle handle;
    Event event;
  };
  struct Notices {
    std::vector<const Control*> reloaded;
    std::vector<efi::BrowserActionRequest> requests;
  };

  void Refresh(const Control& control);
  Notices TakeNotices();

  std::vector<Member> members_;
  // Written at the groups' notify level, and taken by the loop only at that level or above; the
  // loop looks below it only whether there is anything to take.
  Notices notices_;
};

}  // namespace engine
