#pragma once

#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"

// Each regulator of the board publishes this under a GUID of its own.
struct VoltageRailProtocol {
  Status(EFIAPI* GetVoltage)(uint64_t* millivolts);
};

namespace voltage_rail {

inline constexpr Guid kCore{"2AE82C66-56F0-47CC-AC88-6413DF3D2B13"};
inline constexpr Guid kSoc{"6AFC9097-9A43-4BDC-80BF-487167967DB8"};
inline constexpr Guid kDram{"6895BF48-92A7-4AAE-BDC8-7E8B1231C4FF"};
inline constexpr Guid kPll{"D9E31335-3EAE-43A0-927D-353E730E9C02"};
inline constexpr Guid kChipset{"7A820971-026C-4413-8509-D128274A2B7B"};
inline constexpr Guid kChipsetIo{"A1A9053A-BA8A-4461-BC31-A2C9DEDEE9ED"};
inline constexpr Guid kDramTermination{"100B7135-7E0D-4F78-A011-5CBD6839E92A"};
inline constexpr Guid kDramWordLine{"9655D846-8F47-4C1C-BC18-97C1837393AE"};
inline constexpr Guid kMemoryPhy{"BA096440-09FB-4703-A9FB-10EF9CA40778"};
inline constexpr Guid kStandby{"B5C460EC-F065-4B46-A46C-57A579B0BDA3"};

}  // namespace voltage_rail
