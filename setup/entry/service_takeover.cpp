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

Status EFIAPI ShowSelection(efi::HiiHandle package, uint16_t title, uint16_t help,
                            SelectionListItem* items, uint16_t count, uint16_t* selection) {
  if (!items || !selection) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const size_t chosen,
                   ShowListPopup(package, StringId{title}, StringId{help}, {items, count}));
  *selection = static_cast<uint16_t>(chosen);
  return Status::Success;
}

Status EFIAPI ShowProgress(ProgressBoxAction action, const char16_t* title, const char16_t* message,
                           const char16_t* /*legend*/, size_t percent, void** box, KeyEntry*) {
  return RunProgressPopup(action, TextAt(title), TextAt(message), percent, box);
}

}  // namespace

ServiceTakeover::ServiceTakeover() : services_(LocateProtocol<BootScreenServicesProtocol>()) {
  if (!services_) return;
  original_ = *services_;
  services_->ShowPostMessageBox = ShowMessageBox;
  services_->StartProgressBar = StartNoProgressBar;
  services_->StepProgressBar = StepNoProgressBar;
  services_->ShowSelectionPopup = ShowSelection;
  services_->ShowProgressBox = ShowProgress;
}

ServiceTakeover::~ServiceTakeover() {
  if (services_) *services_ = original_;
}

}  // namespace setup
