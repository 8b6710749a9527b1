#pragma once

#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/efi/hii.h"
#include "platform/guid.h"
#include "platform/status.h"
#include "platform/text.h"

// The platform's Form Browser 2 protocol.
namespace engine {

// What another driver asked SendForm to show.
struct SendFormRequest {
  // Those of its handles that have a formset, in the order given.
  std::vector<efi::HiiHandle> handles;
  std::optional<Guid> formset;
};

// Null unless setup was opened through SendForm.
const SendFormRequest* CurrentSendForm();

// Takes every other Form Browser 2 away and installs the engine's on `handle`.
Status InstallFormBrowser(efi::Handle handle);
void UninstallFormBrowser(efi::Handle handle);

// Makes `block` the current value of a driver's variable store, so that the open form shows it.
// Works only inside a CallbackScope.
Status SetBrowserDataBlock(Bytes block, const Guid& guid, TextView name);

}  // namespace engine
