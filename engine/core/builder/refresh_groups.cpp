#include "engine/core/builder/refresh_groups.h"

#include <algorithm>
#include <utility>

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/ports/text_ui_port.h"
#include "engine/core/values/control_value.h"

namespace engine {
namespace {

template <typename T>
void AddOnce(std::vector<T>& list, T entry) {
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

// The loop reads the notices with the notifications held off.
TplGuard HoldNotifications() { return TplGuard(std::max(CurrentTpl(), efi::Tpl::Callback)); }

}  // namespace

void RefreshGroups::RegisterRefreshEvents(const Page& page) {
  for (const Control* control : page.controls) {
    if (!control->refresh_group) continue;
    Result<Event> event =
        Event::OnGroup(*control->refresh_group, [this, control] { Refresh(*control); });
    if (event) members_.push_back({control->handle, std::move(*event)});
  }
}

void RefreshGroups::Close(efi::HiiHandle handle) {
  std::erase_if(members_, [&](const Member& member) { return member.handle == handle; });
  const TplGuard held = HoldNotifications();
  std::erase_if(notices_.reloaded,
                [&](const Control* control) { return control->handle == handle; });
}

void RefreshGroups::CloseAll() {
  members_.clear();
  const TplGuard held = HoldNotifications();
  notices_ = {};
}

void RefreshGroups::HoldActionRequest(efi::BrowserActionRequest request) {
  AddOnce(notices_.requests, request);
}

void RefreshGroups::DeliverNotices() {
  // Most passes have nothing to hand on, and need not hold the notifications off to see it: one
  // that comes in the middle of the look is handed on in the next pass.
  if (notices_.reloaded.empty() && notices_.requests.empty()) return;
  const Notices notices = TakeNotices();
  for (const Control* control : notices.reloaded) GraphicalSetup().OnControlRefreshed(*control);
  for (const efi::BrowserActionRequest request : notices.requests) {
    IgnoreStatus(GraphicalSetup().HandleBrowserActionRequest(request),
                 "the driver's callback that asked for it has long returned");
  }
}

// At the group's notify level.
void RefreshGroups::Refresh(const Control& control) {
  if (IsError(ReloadControlValue(control))) return;
  if (control.has_callback && IsError(CallControlCallbackAfterRefresh(control))) return;
  if (TextUi().CurrentPage() == control.page) TextUi().MarkPageChanged();
  AddOnce(notices_.reloaded, &control);
}

RefreshGroups::Notices RefreshGroups::TakeNotices() {
  const TplGuard held = HoldNotifications();
  return std::exchange(notices_, {});
}

}  // namespace engine
