#pragma once

namespace board {

// What the running firmware offers to an update: its version, its flash driver, its policy, and
// the decoder of the checksummed section in which an image keeps its own flash driver.
void InstallUpdateSupport();

}  // namespace board
