#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/boot/options/option_kind.h"
#include "engine/boot/options/order.h"
#include "platform/bytes.h"
#include "platform/status.h"

// `BootOrder` and `DriverOrder`, as they are stored and as setup edits them.
namespace boot {

// Empty when the variable is missing.
Order StoredOrder(const OptionKind& kind);
Order CachedOrder(const OptionKind& kind);

// Leaves the flash alone when it holds this value already. An empty value deletes the variable.
Status UpdateVariable(const VariableId& id, uint32_t attributes, Bytes value);
Status WriteCount(const VariableId& id, uint16_t count);

// Bring the stored orders in line with the tables, and publish the counts.
void WriteBootManagerVariables();
void WriteDriverManagerVariables();

void MarkDisabledOptions(const OptionKind& kind, MutableBytes order);

// The cached order after the user put `choice` at byte `offset`.
ByteVector EditCachedOrder(const OptionKind& kind, size_t offset, uint16_t choice);

// Stores the cached order, the active flags that it implies, and the deletions.
Status SaveCachedOrder(const OptionKind& kind);

}  // namespace boot
