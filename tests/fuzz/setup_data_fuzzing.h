// The reference board's setup data, with a driver's record that holds orders, for the targets that
// need the engine's variables. A fake::Machine must exist.
#pragma once

#include <cstdlib>

#include "engine/core/builder/setup_builder.h"
#include "forms/ordered_settings.h"
#include "platform/formats/nvar_store.h"
#include "platform/variables.h"
#include "scripts/setup_data/images.h"

namespace fuzzing {

inline constexpr VariableId kOrderedSettings{u"Ordered",
                                             Guid{"11111111-2222-3333-4444-5555555555F2"}};

inline void LoadBoardSetupData() {
  static const setup_data::Images images = [] {
    setup_data::Description description = setup_data::DescribeBoard();
    description.formsets.push_back(forms::ordered_settings::kPackage);
    Result<setup_data::Images> built = BuildImages(description);
    if (!built) std::abort();
    return std::move(*built);
  }();
  if (IsError(engine::IndexSetupData(Bytes(images.section).subspan(sizeof(Guid))))) std::abort();
  IgnoreStatus(WriteVariable(kStandardStore, kStoredBootVariable, images.standard_defaults),
               "any outcome is fine, as long as nothing breaks");
  IgnoreStatus(
      WriteVariable(kManufacturingStore, kStoredBootVariable, images.manufacturing_defaults),
      "any outcome is fine, as long as nothing breaks");
}

}  // namespace fuzzing
