#pragma once

namespace engine {

// Undoes what entering setup built: closes the forms, frees the caches and the dynamic pages, and
// clears the text console. The static setup data stays, and the cache is loaded again on demand.
void ShutdownSetupEngine();

}  // namespace engine
