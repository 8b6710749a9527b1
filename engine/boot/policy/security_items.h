#pragma once

// What the security pages of setup show, brought up to date after the values were replaced.
namespace boot {

// Says in `SecureVarPresent` how each key database compares with its default. A malformed
// database leaves everything as it is.
void CheckSecureBootKeyDatabases();

void PublishTpmPcrItems();

}  // namespace boot
