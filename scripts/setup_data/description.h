#pragma once

#include <vector>

#include "engine/core/model/special_control.h"
#include "engine/core/model/variable_record.h"
#include "platform/bytes.h"
#include "platform/formats/nvar_store.h"

namespace setup_data {

// What setup data is made from.
struct Description {
  // The start of the variable list. The formsets' other stores follow it.
  std::vector<engine::VariableRecord> variables;
  std::vector<engine::SpecialControl> special_controls;
  // Forms packages, the main one first.
  std::vector<Bytes> formsets;
  // Defaults of the bytes that no control edits.
  std::vector<NvarVariable> factory_values;
};

// The variables and special controls that the engine relies on, with no formsets.
Description DescribeEngine();

// The same with the reference board's formsets.
Description DescribeBoard();

}  // namespace setup_data
