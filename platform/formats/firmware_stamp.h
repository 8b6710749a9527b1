#pragma once

// The version of the firmware that this program is part of, such as 1000. Use this rather than the
// build setting: the capsule packer stamps a later version into programs that are built already.
unsigned FirmwareVersion();
