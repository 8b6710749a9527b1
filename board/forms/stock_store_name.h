#pragma once

#include "platform/efi/hii.h"
#include "platform/text.h"

namespace board {

// The stock firmware's platform driver declares its store under one name and answers only to
// another, so no browser could read or save its form. This stands in front of its Config Access
// and exchanges the two names. A singleton.
class StockStoreName {
 public:
  // Does nothing on a firmware without that driver, or with one that answers to the right name.
  void Install();

 private:
  Status ExtractConfig(const char16_t* request, const char16_t** progress, char16_t** results);
  Status RouteConfig(const char16_t* configuration, const char16_t** progress);
  Status Callback(efi::BrowserAction action, uint16_t question, uint8_t type, void* value,
                  efi::BrowserActionRequest* request);

  const efi::HiiConfigAccessProtocol* stock_ = nullptr;
  efi::HiiConfigAccessProtocol protocol_{};
};

}  // namespace board
