/*
 * Pairs the title and message of each Yes/No question asked before settings are saved, discarded
 * or replaced. The saving functions take a query by pointer, and null means going ahead without
 * asking.
 */
#pragma once

#include "engine/core/ports/query.h"
#include "strings/engine.h"

namespace engine {

inline constexpr Query kLoadPreviousQuery{strings::LoadPreviousTitle,
                                          strings::LoadPreviousQuestion};
inline constexpr Query kLoadOptimizedQuery{strings::LoadOptimizedTitle,
                                           strings::LoadOptimizedQuestion};
inline constexpr Query kSaveAndExitQuery{strings::SaveAndExitTitle, strings::SaveAndExitQuestion};
// SaveAndRequestReset asks this itself; on No it returns false before anything is written or a
// reset is requested.
inline constexpr Query kSaveAndResetQuery{strings::SaveAndResetTitle,
                                          strings::SaveAndResetQuestion};
inline constexpr Query kSaveValuesQuery{strings::SaveValuesTitle, strings::SaveValuesQuestion};
inline constexpr Query kExitWithoutSavingQuery{strings::ExitWithoutSavingTitle,
                                               strings::ExitWithoutSavingQuestion};
inline constexpr Query kResetWithoutSavingQuery{strings::ResetWithoutSavingTitle,
                                                strings::ResetWithoutSavingQuestion};

}  // namespace engine
