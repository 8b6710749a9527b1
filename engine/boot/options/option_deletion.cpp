#include "engine/boot/options/option_deletion.h"

#include <algorithm>

#include "engine/boot/options/boot_list.h"
#include "engine/boot/options/order_variables.h"
#include "engine/core/services/messages.h"
#include "engine/core/variables/current_values.h"

namespace boot {
namespace {

Status CacheCount(engine::VariableIndex variable, uint16_t count) {
  return engine::SetVariableValue(variable, 0, AsBytes(count));
}

Status DeleteOption(const OptionKind& kind, uint16_t number) {
  OptionTable& table = kind.table();
  const BootOption* option = table.Find(number);
  if (!option) return Status::NotFound;
  if (option->IsLegacy()) return Status::Unsupported;
  Order order = CachedOrder(kind);
  if (order.empty()) return Status::NotFound;

  // A disabled option is in the order as one of its markers.
  const auto place =
      std::find(order.begin(), order.end(), Contains(order, number) ? number : table.free_number());
  if (place != order.end()) order.erase(place);
  table.Delete(number);
  engine::CurrentValues().Set(kind.cached_order, ElementBytes(order));
  return CacheCount(kind.cached_count, table.size());
}

}  // namespace

Status DeleteBootOption(uint16_t number) {
  RETURN_IF_ERROR(DeleteOption(kBootKind, number));
  RETURN_IF_ERROR(CacheCount(engine::variable::kBootNowCount, CountBootEntries()));
  engine::ShowMessage(u"SUCCESS", u"Boot Option Deleted Successfully");
  return Status::Success;
}

Status DeleteDriverOption(uint16_t number) {
  RETURN_IF_ERROR(DeleteOption(kDriverKind, number));
  engine::ShowMessage(u"SUCCESS", u"Driver Deleted Successfully");
  return Status::Success;
}

void RestoreDeletedOptions() {
  BootOptions().UndoDeletions();
  DriverOptions().UndoDeletions();
}

}  // namespace boot
