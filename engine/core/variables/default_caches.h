#pragma once

#include <cstddef>

#include "engine/core/variables/variable_cache.h"
#include "platform/efi/hii.h"
#include "platform/status.h"

// What every variable would hold after loading defaults. Each cache starts from the stored
// values, takes the defaults of the controls, and last those of the firmware's store image.
namespace engine {

VariableCache& StandardDefaults();
VariableCache& ManufacturingDefaults();

// Builds both caches for the pages that exist now, and remembers the language for a discard.
Status LoadDefaultCaches();

void FreeDefaultCaches();

// The language is stored as soon as it is chosen, so a discard has to store the earlier one again.
void RememberLanguage();
void RestoreRememberedLanguage();

// Makes room in all three caches for the variables of a formset that arrived while setup runs,
// reads their values and takes the defaults of the formset's controls.
void ResizeVariableCache(efi::HiiHandle formset, size_t previous_count);

}  // namespace engine
