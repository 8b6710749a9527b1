#include "setup/entry/service_takeover.h"

#include "platform/services.h"
#include "setup/popups/common_popups.h"
#include "setup/popups/message_box.h"

namespace setup {
namespace {

Status EFIAPI ShowMessageBox(const char16_t* title, const char16_t* message, uint8_t type,
                             uint8_t* choice) {
  const bool accepted =
      ShowMessageBoxText(TextAt(title), TextAt(message), MessageBoxType::FromByte(type).buttons);
  if (choice) *choice = accepted ? 0 : 1;
  return Status::Success;
}

// POST's own progress bar has no place on the setup screens.
Status EFIAPI StartNoProgressBar(size_t, size_t, size_t, size_t, size_t) { return Status::Success; }
Status EFIAPI StepNoProgressBar() { return Status::Success; }

}  // namespace

ServiceTakeover::ServiceTakeover() : services_(LocateProtocol<BootScreenServicesProtocol>()) {
  if (!services_) return;
  original_ = *services_;
  services_->ShowPostMessageBox = ShowMessageBox;
  services_->StartProgressBar = StartNoProgressBar;
  services_->StepProgressBar = StepNoProgressBar;
}

ServiceTakeover::~ServiceTakeover() {
  if (services_) *services_ = original_;
}

}  // namespace setup
