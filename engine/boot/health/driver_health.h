#pragma once

#include <cstddef>
#include <optional>

#include "platform/device_path.h"
#include "platform/status.h"
#include "platform/text.h"

namespace engine {
struct Control;
}

// The drivers that report on the health of their controllers.
namespace boot {

// Stores their number as `DriverHealthCount`, by which setup repeats their rows.
void CountDriverHealthDrivers();

// The row of the `driver`-th of them: its name and overall state.
std::optional<Text> GetDriverHealthName(size_t driver);

// Lists that driver's controllers and stores their number as `DrvHealthCtrlCnt`. The two
// functions below count in this list.
Status CountDriverHealthControllers(size_t driver);

std::optional<Text> GetControllerHealthName(size_t controller);

// Does what the controller's state calls for: shows its messages, repairs it, reconnects it,
// resets the machine, or makes the driver's form the destination page of `control`.
void ProcessDriverHealth(engine::Control& control, size_t controller);

// Success when the device has a driver that reports on its health and, after a repair if need be,
// calls it healthy.
Status CheckBootDeviceDriverHealth(const DevicePath& path);

}  // namespace boot
