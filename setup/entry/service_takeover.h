#pragma once

#include "platform/protocols/boot_screen_services.h"

namespace setup {

// While it lives, the boot-screen services show their boxes and lists as graphical popups.
class ServiceTakeover {
 public:
  ServiceTakeover();
  ServiceTakeover(const ServiceTakeover&) = delete;
  ~ServiceTakeover();

 private:
  BootScreenServicesProtocol* services_;
  BootScreenServicesProtocol original_{};
};

}  // namespace setup
