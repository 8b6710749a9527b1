#pragma once

namespace board {

// A TPM's state, a hash engine and, if they are switched on, default Secure Boot keys.
void InstallSecurityDevices();

}  // namespace board
