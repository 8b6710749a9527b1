#pragma once

#include "engine/boot/options/option_table.h"
#include "engine/core/variables/variable_index.h"
#include "platform/variables/boot_variables.h"

namespace boot {

// All that differs between boot options and driver options.
struct OptionKind {
  OptionTable& (*table)();
  TextView prefix;
  VariableId order;
  engine::VariableIndex cached_order;
  VariableId count;
  engine::VariableIndex cached_count;
};

inline constexpr OptionKind kBootKind{BootOptions,
                                      kBootOptionPrefix,
                                      boot_variable::kBootOrder,
                                      engine::variable::kBootOrder,
                                      boot_variable::kBootManager,
                                      engine::variable::kBootManager};

inline constexpr OptionKind kDriverKind{DriverOptions,
                                        kDriverOptionPrefix,
                                        boot_variable::kDriverOrder,
                                        engine::variable::kDriverOrder,
                                        boot_variable::kDriverManager,
                                        engine::variable::kDriverManager};

}  // namespace boot
