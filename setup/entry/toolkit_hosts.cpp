#include "setup/entry/toolkit_hosts.h"

#include "engine/core/builder/setup_builder.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/keyboard/soft_keyboard_host.h"
#include "setup/popups/message_box.h"
#include "strings/textui.h"

namespace setup {

void ItemHost::ShowForEdit(SoftKeyboardLayout layout, ui::View& field) {
  SoftKeyboard().ShowForEdit(layout, field);
}

void ItemHost::HideSoftKeyboard() { SoftKeyboard().HideSoftKeyboard(); }

void ItemHost::ShowPopOver(ui::View& item) { SoftKeyboard().ShowPopOver(item); }

void ItemHost::HidePopOver(ui::View& item) { SoftKeyboard().HidePopOver(item); }

void ItemHost::ShowInvalidRange(ui::ItemOwner*) { ShowError(strings::InvalidInputRange); }

std::optional<ui::PointerState> PointerHost::ReadState() {
  return TheFilteredPointer().ReadState();
}

void PointerHost::Service() { TheFilteredPointer().Service(); }

void LoopHost::ApplyPackageChanges() { engine::ApplyPackageChanges(); }

void LoopHost::BeforeFrame() { SoftKeyboard().KeepInUseInSight(); }

}  // namespace setup
