#include "board/forms/factory_fans.h"
#include "forms/board_setup.h"
#include "scripts/setup_data/description.h"

namespace setup_data {
namespace {

template <typename Layout>
NvarVariable AsVariable(const Layout& value) {
  return {Layout::kName, Layout::kGuid, ToVector(AsBytes(value))};
}

}  // namespace

Description DescribeBoard() {
  Description description = DescribeEngine();
  description.formsets = {forms::board_setup::kPackage};
  description.factory_values = {AsVariable(board::kFactoryFanSettings),
                                AsVariable(board::kFactoryFanPresets)};
  return description;
}

}  // namespace setup_data
