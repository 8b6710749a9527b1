// The curves of every fan header. Each header has one record for DC and one for PWM drive, and the
// one in use is published to other drivers.
#pragma once

#include "platform/protocols/fan_control.h"

namespace tools {

// Rebuilds the records from the cached settings and the last calibration, and installs the fan data
// protocol, each time on a new handle. False, and nothing changes, without the settings.
bool LoadFanCalibration();

// The record in use; all zeros before the first load.
const FanCurveRecord& GetFanRecord(FanType type);

// Switches the header to this drive, and puts that drive's record in use.
void ApplyFanCurveSelection(FanType type, FanDrive drive);

// Stores the choice in the cached settings and programs the fan. `manual` and `fan_off` count only
// for the manual profile, which is also the only one that the pump takes.
void ApplyFanTuning(FanType type, FanCurveProfile profile, const FanCurve& manual, FanDrive drive,
                    bool fan_off);

// Reloads the records and programs every fan from them, so that a fan that the user set on the fan
// page follows the settings again once they are discarded or replaced by the defaults.
void ProgramFansFromSettings();

// Has the board's fan driver calibrate every fan, and loads the results.
void OptimizeAllFans();

int DutyFromPercent(int percent);
int PercentFromDuty(int duty);

}  // namespace tools
