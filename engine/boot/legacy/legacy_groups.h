#pragma once

#include <optional>

#include "engine/boot/options/option_table.h"
#include "engine/boot/options/order.h"
#include "platform/bytes.h"
#include "platform/formats/legacy_dev_order.h"
#include "platform/status.h"

// `LegacyDevOrder` holds one group for each legacy option, in the order of `BootOrder`. In the
// cached copy that setup edits, the free boot option number stands in for a disabled device.
namespace boot {

// Gives every legacy option of `boot_order` its group and devices, enables the devices that
// `DisabledDevs` no longer lists and stores the groups. Returns the order without the options
// that found no group. A damaged variable changes nothing.
Order BuildBbsDeviceLists(const Order& boot_order);

// Empty when the variable has no valid group at the option's offset.
std::optional<LegacyGroup> CachedGroupOf(const BootOption& option);
std::optional<LegacyGroup> StoredGroupOf(const BootOption& option);

void MarkDisabledDevices(MutableBytes image);

// Stores the cached groups in the sequence of the stored `BootOrder`, and `DisabledDevs`.
Status SaveBootOrders();

// The groups of `defaults` in the sequence of the stored ones. When they do not stand for the same
// devices the answer is the stored value or, if the sizes differ, empty.
ByteVector MatchDefaultLegacyDevOrder(Bytes defaults);

// Replaces the cached groups by those of `source`, in the sequence of the stored `BootOrder`.
void ReorderLegacyDevOrder(Bytes source);

}  // namespace boot
