#pragma once

#include "platform/device_path.h"
#include "platform/efi/hii.h"
#include "platform/protocols/raid_form.h"

namespace board {

// The RAID storage driver. It is always there, but has its form only while the controller is in
// RAID mode. A singleton.
class RaidForms {
 public:
  // First switches the controller to RAID mode, when the wizard has asked for that.
  Status Install();

 private:
  Status ExtractConfig(const char16_t* request, const char16_t** progress, char16_t** results);
  Status RouteConfig(const char16_t* configuration, const char16_t** progress);
  Status Callback(efi::BrowserAction action, uint16_t question, uint8_t type, void* value,
                  efi::BrowserActionRequest* request);

  Status Answer(uint16_t question, RaidConfig& config);
  void SelectVolume(size_t index, RaidConfig& config);
  void SelectDisk(size_t port);

  DevicePath path_;
  efi::HiiConfigAccessProtocol protocol_{};
  efi::HiiHandle package_ = nullptr;
  size_t selected_volume_ = 0;
};

}  // namespace board
