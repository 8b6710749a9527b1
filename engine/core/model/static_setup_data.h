#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/model/setup_data.h"
#include "platform/bytes.h"
#include "platform/result.h"

namespace engine {

// The tables that were made when the firmware was built, not yet bound to any HII handle.
struct StaticSetupData {
  struct StaticControl {
    Control control;
    uint32_t opcode_offset;  // In the formset's package; 0 for none.
    uint32_t condition_offset;
  };
  struct StaticPage {
    Page page;
    uint32_t forms_length;  // Of the package it was made from.
    std::vector<StaticControl> controls;
  };

  // VolumeCorrupted when an offset or an index leads outside, or there is no root page.
  static Result<StaticSetupData> Parse(Bytes image);

  // The variables and special controls, with no pages.
  SetupData MakeTables() const;
  bool HoldsFormset(const Guid& formset) const;

  std::vector<StaticPage> pages;
  std::vector<VariableRecord> variables;
  std::vector<SpecialControl> special_controls;
};

}  // namespace engine
