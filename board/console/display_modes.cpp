/*
 * Hooks a display's QueryMode and SetMode so that the number of its 1024 x 600 mode stands for its
 * 1024 x 768 mode. AdoptDisplay finds both numbers, keeps a copy of the stock protocol and puts
 * its own functions in; these translate the number and pass the call on to the copy.
 */
#include "board/console/display_modes.h"

#include "platform/efi/device_path.h"
#include "platform/entry.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace board {
namespace {

std::optional<uint32_t> FindMode(efi::GraphicsOutputProtocol& display, uint32_t width,
                                 uint32_t height) {
  for (uint32_t mode = 0; mode < display.Mode->MaxMode; ++mode) {
    size_t size = 0;
    efi::GraphicsModeInformation* information = nullptr;
    // A mode that cannot be queried is passed over, not taken as the end of the list.
    if (IsError(display.QueryMode(&display, mode, &size, &information))) continue;
    const PoolPtr<efi::GraphicsModeInformation> owner(information);
    if (information->HorizontalResolution == width && information->VerticalResolution == height) {
      return mode;
    }
  }
  return std::nullopt;
}

}  // namespace

void DisplayModes::Install() {
  display_arrival_ = Event::OnProtocol(efi::GraphicsOutputProtocol::kGuid, [this] {
                       AdoptDisplay();
                     }).value_or({});
  // Covers displays installed before the notification was registered.
  AdoptDisplay();
}

void DisplayModes::AdoptDisplay() {
  for (const efi::Handle handle : LocateHandles<efi::GraphicsOutputProtocol>()) {
    if (!HasProtocol(handle, efi::DevicePathProtocol::kGuid)) continue;
    auto& display = *HandleProtocol<efi::GraphicsOutputProtocol>(handle);
    const std::optional<uint32_t> hidden = FindMode(display, 1024, 600);
    const std::optional<uint32_t> shown = FindMode(display, 1024, 768);
    // An adopted display answers 1024 x 768 for the hidden number too, so the search for 600 lines
    // fails and a second pass skips it. Otherwise stock_ would receive the hooks, and they would
    // call themselves without end.
    if (!hidden || !shown) continue;
    hidden_mode_ = *hidden;
    shown_mode_ = *shown;
    stock_ = display;
    display.QueryMode = PROTOCOL_FUNCTION(DisplayModes::QueryMode);
    display.SetMode = PROTOCOL_FUNCTION(DisplayModes::SetMode);
  }
}

Status DisplayModes::QueryMode(efi::GraphicsOutputProtocol* display, uint32_t mode, size_t* size,
                               efi::GraphicsModeInformation** information) {
  return stock_.QueryMode(display, Translate(mode), size, information);
}

Status DisplayModes::SetMode(efi::GraphicsOutputProtocol* display, uint32_t mode) {
  return stock_.SetMode(display, Translate(mode));
}

}  // namespace board
