#pragma once

#include "platform/device_path.h"
#include "platform/efi/hii.h"

namespace board {

// Publishes the board's formset and answers for it. A singleton.
class SetupForms {
 public:
  Status Install();
  // That of the board's strings too.
  efi::HiiHandle package() const { return package_; }

 private:
  Status ExtractConfig(const char16_t* request, const char16_t** progress, char16_t** results);
  Status RouteConfig(const char16_t* configuration, const char16_t** progress);
  Status Callback(efi::BrowserAction action, uint16_t question, uint8_t type, void* value,
                  efi::BrowserActionRequest* request);

  DevicePath path_;
  efi::HiiConfigAccessProtocol protocol_{};
  efi::HiiHandle package_ = nullptr;
};

SetupForms& BoardForms();

}  // namespace board
