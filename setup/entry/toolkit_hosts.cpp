#include "setup/entry/toolkit_hosts.h"

#include "engine/core/builder/setup_builder.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/frame/advanced_frame.h"
#include "setup/keyboard/soft_keyboard_host.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "strings/textui.h"

namespace setup {

void ItemHost::ShowForEdit(SoftKeyboardLayout layout, ui::View& field) {
  SoftKeyboard().ShowForEdit(layout, field);
}

void ItemHost::HideSoftKeyboard() { SoftKeyboard().HideSoftKeyboard(); }

void ItemHost::ShowPopOver(ui::View& opened) { SoftKeyboard().ShowPopOver(opened); }

void ItemHost::HidePopOver(ui::View& opened) { SoftKeyboard().HidePopOver(opened); }

void ItemHost::ShowInvalidRange(ui::ItemOwner*) { ShowError(strings::InvalidInputRange); }

std::optional<ui::PointerState> PointerHost::ReadState() {
  return TheFilteredPointer().ReadState();
}

void PointerHost::Service() { TheFilteredPointer().Service(); }

void LoopHost::ShowDeferredPage() {
  if (AdvancedFrame* frame = Screens().FindShared<AdvancedFrame>()) frame->LeaveDeferredSubPage();
}

// The pages first: a reloaded control of a formset that went away is forgotten with it.
void LoopHost::TakeInDriverChanges() {
  engine::ApplyPackageChanges();
  engine::DeliverRefreshNotices();
}

void LoopHost::BeforeFrame() { SoftKeyboard().KeepInUseInSight(); }

}  // namespace setup
