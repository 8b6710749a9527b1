#include <span>

#include "platform/image_main.h"
#include "platform/runtime/heap.h"
#include "platform/services.h"
#include "platform/singleton.h"

using Constructor = void (*)();

// From image.ld.
extern "C" const Constructor constructors_begin[], constructors_end[];

extern "C" Status EFIAPI ImageStart(efi::Handle image, efi::SystemTable* system_table) {
  AttachToFirmware(image, system_table);
  for (const Constructor construct : std::span(constructors_begin, constructors_end)) construct();
  const Status status = ImageMain(image, system_table);
  if (IsError(status)) {
    // The firmware unloads an image that fails.
    DestroySingletons();
    heap::ReleaseAll();
  }
  return status;
}
