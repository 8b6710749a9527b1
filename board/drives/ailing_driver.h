#pragma once

#include "platform/device_path.h"
#include "platform/efi/driver_health.h"

namespace board {

// A RAID driver whose one controller needs a repair after every reset. A singleton.
class AilingDriver {
 public:
  // Does nothing unless it is switched on.
  void Install();

  const DevicePath& controller_path() const { return path_; }

 private:
  Status GetHealthStatus(efi::Handle controller, efi::Handle child, efi::HealthStatus* status,
                         efi::HealthMessage** messages, efi::HiiHandle* form);
  Status Repair(efi::Handle controller, efi::Handle child, void* progress);

  efi::DriverHealthProtocol health_{};
  DevicePath path_;
  efi::Handle controller_ = nullptr;
  efi::HealthStatus status_ = efi::HealthStatus::RepairRequired;
};

AilingDriver& Ailing();

}  // namespace board
