#pragma once

#include <cstdint>

namespace engine {

// A position in the variable list, and so in every variable cache.
using VariableIndex = uint32_t;

// The positions that the code relies on; the setup data lists these variables first.
namespace variable {

inline constexpr VariableIndex kSetup = 0;
inline constexpr VariableIndex kPlatformLang = 1;
inline constexpr VariableIndex kBootTimeout = 2;
inline constexpr VariableIndex kSettingsSnapshot = 3;
inline constexpr VariableIndex kDriverPrompts = 4;
inline constexpr VariableIndex kPasswordRecord = 5;
inline constexpr VariableIndex kDriveSecurity = 6;
inline constexpr VariableIndex kBootOrder = 7;
inline constexpr VariableIndex kLegacyDevOrder = 8;
inline constexpr VariableIndex kDeleteBootOption = 9;
inline constexpr VariableIndex kAddBootOption = 10;
inline constexpr VariableIndex kBootManager = 11;
inline constexpr VariableIndex kBootNowCount = 12;
inline constexpr VariableIndex kLegacyDev = 13;
inline constexpr VariableIndex kSavedSettingsMarker = 14;
inline constexpr VariableIndex kSelectedBootOption = 15;
inline constexpr VariableIndex kDynamicPageCount = 18;
inline constexpr VariableIndex kDriverManager = 22;
inline constexpr VariableIndex kDriverOrder = 23;
inline constexpr VariableIndex kAddDriverOption = 24;
inline constexpr VariableIndex kDeleteDriverOption = 25;

// Ends of the ranges that are kept free for further counters and selections of the engine.
inline constexpr VariableIndex kFirstPageCounter = 17;
inline constexpr VariableIndex kLastPageCounter = 20;
inline constexpr VariableIndex kLastEngineSelection = 30;
// The last of the positions that the setup data keeps for the engine; drivers' variables follow.
inline constexpr VariableIndex kLastFixedPosition = 54;

}  // namespace variable

// One of the three lists whose cached form marks disabled positions.
constexpr bool IsOrderVariable(VariableIndex index) {
  return index == variable::kBootOrder || index == variable::kLegacyDevOrder ||
         index == variable::kDriverOrder;
}

// The positions whose variables live in NVRAM whatever their flags say.
constexpr bool IsNvramIndex(VariableIndex index) {
  return (index >= 1 && index <= 15) || (index >= 22 && index <= 25) ||
         (index >= 47 && index <= 54);
}

}  // namespace engine
