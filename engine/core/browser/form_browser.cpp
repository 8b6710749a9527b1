#include "engine/core/browser/form_browser.h"

#include "engine/core/browser/browser_data.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/ports/text_ui_port.h"
#include "engine/core/services/messages.h"
#include "platform/efi/text_input.h"
#include "platform/event.h"
#include "platform/scope_guard.h"
#include "platform/services.h"

namespace engine {
namespace {

Status ShowForms(const SendFormRequest& request) {
  const ScopedValue current(TheEngineState().send_form, &request);
  const auto phase = TheEngineState().KeepPhase();
  const TplGuard priority(efi::Tpl::Application);

  TextUi().SetVersionBanner();
  if (auto* keyboard = SystemTable().ConIn)
    ResetKeyboardIfPossible(keyboard->Reset(keyboard, false));
  BootManager().StopPostKeyTimer();
  return GraphicalSetup().RunSetupLoop();
}

Status EFIAPI SendForm(const efi::FormBrowser2Protocol*, const efi::HiiHandle* handles,
                       size_t handle_count, const Guid* formset, uint16_t /*form_id*/,
                       const efi::ScreenDescriptor*, efi::BrowserActionRequest* action) {
  if (TheEngineState().InSetup() || TextUi().CurrentPage()) {
    ShowMessage(u"SendForm Unsupported",
                u"SendForm Not suppored Nestedly or from Valid Setup Context!");
    return Status::Unsupported;
  }
  // Setup resets the machine itself when a save needs it.
  if (action) *action = efi::BrowserActionRequest::None;
  const ScopeGuard forget_changes(DropPackageChanges);
  if (!handles || handle_count == 0) return Status::InvalidParameter;

  BootManager().ShowSignOn();
  SendFormRequest request;
  if (formset) request.formset = *formset;
  for (const efi::HiiHandle handle : std::span(handles, handle_count)) {
    if (ReadFormsetFromHii(handle)) request.handles.push_back(handle);
  }
  return request.handles.empty() ? Status::NotFound : ShowForms(request);
}

void RemoveOtherFormBrowser() {
  for (const efi::Handle other : LocateHandles<efi::FormBrowser2Protocol>()) {
    ReleaseQuietly(UninstallProtocol(other, efi::FormBrowser2Protocol::kGuid,
                                     HandleProtocol<efi::FormBrowser2Protocol>(other)));
  }
}

constexpr efi::FormBrowser2Protocol kFormBrowser{SendForm, BrowserCallback};

}  // namespace

const SendFormRequest* CurrentSendForm() { return TheEngineState().send_form; }

Status InstallFormBrowser(efi::Handle handle) {
  RemoveOtherFormBrowser();
  return InstallProtocol(handle, kFormBrowser);
}

void UninstallFormBrowser(efi::Handle handle) {
  ReleaseQuietly(UninstallProtocol(handle, kFormBrowser));
}

}  // namespace engine
