#include "engine/boot/boot_manager.h"

#include "engine/boot/launch/boot_override.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/legacy/legacy_selection.h"
#include "engine/boot/options/option_deletion.h"
#include "engine/boot/options/order_variables.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/post/post_keys.h"
#include "engine/boot/post/sign_on.h"

namespace boot {
namespace {

using engine::variable::kLegacyDevOrder;

const OptionKind& KindOf(engine::VariableIndex order) {
  return order == kBootKind.cached_order ? kBootKind : kDriverKind;
}

}  // namespace

void BootManager::MarkDisabledPositions(engine::VariableIndex order, MutableBytes value) {
  if (order == kLegacyDevOrder) return MarkDisabledDevices(value);
  MarkDisabledOptions(KindOf(order), value);
}

std::optional<ByteVector> BootManager::EditOrder(engine::VariableIndex order, size_t offset,
                                                 uint16_t choice) {
  if (order == kLegacyDevOrder) return MoveLegacyOrderEntry(offset, choice);
  if (KindOf(order).table().empty()) return std::nullopt;
  return EditCachedOrder(KindOf(order), offset, choice);
}

std::optional<uint16_t> BootManager::OrderNeighbour(engine::VariableIndex order, size_t offset,
                                                    bool towards_front) {
  if (order == kLegacyDevOrder) return GetLegacyOrderNeighbour(offset, towards_front);
  const OptionKind& kind = KindOf(order);
  return NeighbourInOrder(CachedOrder(kind), offset / sizeof(uint16_t), towards_front,
                          kind.table().free_number());
}

Status BootManager::SaveOrder(engine::VariableIndex order) {
  return order == kLegacyDevOrder ? SaveBootOrders() : SaveCachedOrder(KindOf(order));
}

ByteVector BootManager::MatchDefaultLegacyDevOrder(Bytes image) {
  return boot::MatchDefaultLegacyDevOrder(image);
}

void BootManager::ReorderLegacyDevOrder(Bytes defaults) { boot::ReorderLegacyDevOrder(defaults); }

void BootManager::RestoreDeletedOptions() { boot::RestoreDeletedOptions(); }

void BootManager::RefreshLegacySelection() { boot::RefreshLegacySelection(); }

void BootManager::GetHddSecurityState(MutableBytes record) { boot::GetHddSecurityState(record); }

Status BootManager::UnlockHddFromControl(const engine::Control& control, TextView password,
                                         bool verify) {
  return boot::UnlockHddFromControl(control, password, verify);
}

Status BootManager::HddPasswordControlCallback(const engine::Control& control, TextView password) {
  return boot::HddPasswordControlCallback(control, password);
}

bool BootManager::BootOverride(engine::Control& control) { return boot::BootOverride(control); }

void BootManager::ShowSignOn() { boot::ShowSignOn(); }

void BootManager::StopPostKeyTimer() { boot::StopPostKeyTimer(); }

}  // namespace boot
