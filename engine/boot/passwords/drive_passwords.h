#pragma once

#include <cstddef>

#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/string_id.h"
#include "platform/text.h"

namespace engine {
struct Control;
}

// ATA security: the prompts for locked drives, and the drive-security page of setup.
namespace boot {

// From now on asks for the password of every locked drive that appears. Answers false.
bool RegisterHddSecurityNotify();

// The drives' own step before the first launch, after which none can be unlocked any more.
void RunHddSecurityBootStep();

// Fills the state fields of an `IDESecDev` record and makes the drive the current one.
void GetHddSecurityState(MutableBytes record, size_t drive);
// The same for the drive that is current already.
void GetHddSecurityState(MutableBytes record);

// The same into the cached `IDESecDev`: the drive's page is about to open.
void SelectHddSecurityDrive(size_t drive);

// The same into the stored `IDESecDev`. Answers with the drive's label, a string of the engine's
// package, or with id 0 when there is no such drive.
StringId SaveHddSecurityState(size_t drive);

// Success when the current drive has the password that the control stands for and, if `verify` is
// set, takes `password` for it. Otherwise Unsupported, or NotFound without a record.
Status UnlockHddFromControl(const engine::Control& control, TextView password, bool verify);

// Sets that password on the current drive, or removes it for an empty text. Unsupported for a
// control of another variable; DeviceError when the drive refuses, which is not shown here.
Status HddPasswordControlCallback(const engine::Control& control, TextView password);

// Before a reset: makes unlocked drives lock again, so that POST asks for their passwords.
void PreserveDriveSecurityOnReset();

}  // namespace boot
