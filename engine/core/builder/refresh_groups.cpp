#include "engine/core/builder/refresh_groups.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/ports/text_ui_port.h"
#include "engine/core/values/control_value.h"

namespace engine {
namespace {

void Refresh(const Control& control) {
  if (IsError(ReloadControlValue(control))) return;
  if (control.has_callback) {
    SaveControlOldValue(&control);
    if (IsError(CallControlCallback(control, CallbackRequest::Change))) return;
  }
  if (TextUi().CurrentPage() == control.page) TextUi().MarkPageChanged();
  GraphicalSetup().OnControlRefreshed(control);
}

}  // namespace

void RefreshGroups::RegisterRefreshEvents(const Page& page) {
  for (const Control* control : page.controls) {
    if (!control->refresh_group) continue;
    Result<Event> event = Event::OnGroup(*control->refresh_group, [control] { Refresh(*control); });
    if (event) members_.push_back({control->handle, std::move(*event)});
  }
}

void RefreshGroups::Close(efi::HiiHandle handle) {
  std::erase_if(members_, [&](const Member& member) { return member.handle == handle; });
}

}  // namespace engine
