#pragma once

#include <span>

#include "platform/efi/hii.h"
#include "platform/port.h"
#include "platform/status.h"
#include "platform/string_id.h"

namespace engine {

struct Control;
struct PageChanges;

// What the engine and the boot manager need of the graphical setup.
class GraphicalSetupPort {
 public:
  virtual ~GraphicalSetupPort() = default;

  // Runs setup, or the boot menu when that is the boot phase, until the user leaves it.
  virtual Status RunSetupLoop() { return Status::Unsupported; }

  // Carries out the action request that a driver's callback returned: at once, or from the loop's
  // next pass when the callback came in a notification.
  virtual Status HandleBrowserActionRequest(efi::BrowserActionRequest) { return Status::Success; }

  // Does what the link of the exit page with this ExitItem value does.
  virtual void RunExitAction(uint16_t /*item*/) {}

  // Edits the NUL-terminated `text` in place; its last element is room for the terminator. With a
  // null handle the box shows its own title and prompt.
  virtual void ShowEditBox(efi::HiiHandle, StringId /*title*/, StringId /*prompt*/,
                           std::span<char16_t> /*text*/) {}

  // After ApplyPackageChanges changed something: rows built from those pages are out of date.
  virtual void OnPagesChanged(const PageChanges&) {}
  // From the loop's next pass after a refresh group's notification reloaded the control's value.
  virtual void OnControlRefreshed(const Control&) {}
};

inline GraphicalSetupPort& GraphicalSetup() { return PortOf<GraphicalSetupPort>(); }

}  // namespace engine
