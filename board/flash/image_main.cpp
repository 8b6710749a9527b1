#include "platform/image_main.h"

#include "board/flash/flasher.h"
#include "platform/efi/loaded_image.h"
#include "platform/runtime/heap.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace {

Status EFIAPI Unload(efi::Handle) {
  board::CodeFlasher().Uninstall();
  DestroySingletons();
  heap::ReleaseAll();
  return Status::Success;
}

}  // namespace

Status ImageMain(efi::Handle image, efi::SystemTable*) {
  if (auto* loaded = HandleProtocol<efi::LoadedImageProtocol>(image)) loaded->Unload = Unload;
  return board::CodeFlasher().Install();
}
