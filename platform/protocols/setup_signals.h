#pragma once

#include "platform/guid.h"

// The milestones of saving. Each is announced by installing and at once removing a null interface
// under its GUID, so a driver listens with a protocol notification.
namespace setup_signal {

inline constexpr Guid kBeforeSave{"F7AE935C-E0CF-42C6-A634-E92D73AEB107"};
inline constexpr Guid kBootOrderChanged{"1B6BC809-C986-4937-934F-1EA58622FE50"};
inline constexpr Guid kAfterSave{"D84BEFF0-159A-4B60-9AB9-AC5C474BD3B1"};
inline constexpr Guid kAfterDiscard{"AD138458-C1BF-4D2A-A806-6DFDA004024F"};
inline constexpr Guid kDefaultsLoaded{"855FBEB3-0535-4A69-9B6C-2A90E5739707"};

}  // namespace setup_signal
