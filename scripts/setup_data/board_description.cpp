#include "forms/board_setup.h"
#include "scripts/setup_data/description.h"

namespace setup_data {

Description DescribeBoard() {
  Description description = DescribeEngine();
  description.formsets = {forms::board_setup::kPackage};
  return description;
}

}  // namespace setup_data
