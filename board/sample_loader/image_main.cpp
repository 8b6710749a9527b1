// Stands in for an operating system on the virtual machine's boot disk.

#include "platform/image_main.h"

#include "platform/debug_console.h"
#include "platform/device_path.h"
#include "platform/efi/loaded_image.h"
#include "platform/efi/text_input.h"
#include "platform/efi/text_output.h"
#include "platform/event.h"
#include "platform/format.h"
#include "platform/services.h"

namespace {

TextView BootDevice() {
  const auto* image = HandleProtocol<efi::LoadedImageProtocol>(ImageHandle());
  const DevicePath path = DevicePath::OfHandle(image->DeviceHandle).value_or({});
  return path.Contains(efi::NodeKind::Usb) ? u"USB drive" : u"disk";
}

}  // namespace

Status ImageMain(efi::Handle, efi::SystemTable* system) {
  const Text greeting = FormatWideString(u"Booted from the %s.", BootDevice());
  IgnoreStatus(system->ConOut->ClearScreen(system->ConOut),
               "the sample shows what it can on any console");
  IgnoreStatus(
      system->ConOut->OutputString(
          system->ConOut,
          FormatWideString(u"\r\n  %s\r\n\r\n  Press any key to restart.", greeting).c_str()),
      "the sample shows what it can on any console");
  IgnoreStatus(system->ConIn->Reset(system->ConIn, false),
               "the sample shows what it can on any console");
  WriteDebugLine(greeting);
  RETURN_IF_ERROR(WaitForAny(std::array{system->ConIn->WaitForKey}));
  ResetSystem(efi::ResetType::Cold);
}
