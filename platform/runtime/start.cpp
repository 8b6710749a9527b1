#include <span>

#include "platform/image_main.h"
#include "platform/services.h"

using Constructor = void (*)();

// From image.ld.
extern "C" const Constructor constructors_begin[], constructors_end[];

extern "C" Status EFIAPI ImageStart(efi::Handle image, efi::SystemTable* system_table) {
  AttachToFirmware(image, system_table);
  for (const Constructor construct : std::span(constructors_begin, constructors_end)) construct();
  return ImageMain(image, system_table);
}
