#include <span>

#include "platform/image_main.h"
#include "platform/runtime/heap.h"
#include "platform/services.h"
#include "platform/singleton.h"

using Constructor = void (*)();

// From image.ld.
extern "C" const Constructor constructors_begin[], constructors_end[];

namespace {

// What every image needs before its own code runs: the firmware's tables and its constants.
void InitDriverGlobals(efi::Handle image, efi::SystemTable* system_table) {
  AttachToFirmware(image, system_table);
  for (const Constructor construct : std::span(constructors_begin, constructors_end)) construct();
}

// The firmware unloads an image that fails, so nothing of it may stay allocated.
void ReleaseDriverGlobals() {
  DestroySingletons();
  heap::ReleaseAll();
}

}  // namespace

extern "C" Status EFIAPI ImageStart(efi::Handle image, efi::SystemTable* system_table) {
  InitDriverGlobals(image, system_table);
  const Status status = ImageMain(image, system_table);
  if (IsError(status)) ReleaseDriverGlobals();
  return status;
}
