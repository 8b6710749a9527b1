#pragma once

namespace engine {

// Publishes the setup services protocol and tells the drivers that wait for it.
void InstallSetupServices();

// Empties the entries of the variable tables handed out so far, before the cache is freed, so that
// a driver that kept them finds no values rather than freed bytes.
void WithdrawVariableCacheTables();

}  // namespace engine
