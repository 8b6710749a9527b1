#include "engine/boot/legacy/bbs_priorities.h"

#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/options/order_variables.h"

namespace boot {
namespace {

// Hands out the priorities from 0 up.
class Ranking {
 public:
  // What becomes of the devices that the module has given the lowest priority.
  enum class Lowest { Ranked, Left };

  Ranking(const BbsTable& table, Lowest lowest) : table_(table), lowest_(lowest) {
    for (BbsTableEntry& entry : table_.entries) {
      if (entry.priority < BbsTableEntry::kDoNotBootFrom) {
        entry.priority = BbsTableEntry::kUnprioritized;
      }
    }
  }

  void RankDevice(BbsTableEntry& entry) { entry.priority = next_++; }

  void AssignGroupPriorities(const BootOption& option) {
    const std::optional<LegacyGroup> group =
        option.IsLegacy() ? StoredGroupOf(option) : std::nullopt;
    if (!group) return;
    for (const BbsDevice& device : option.devices) {
      BbsTableEntry* entry = table_.Find(device.index);
      if (entry && entry->priority >= next_ && !group->HasEnabled(device.index)) {
        entry->priority = BbsTableEntry::kDoNotBootFrom;
      }
    }
    for (const uint16_t index : group->entries) {
      BbsTableEntry* entry = LegacyGroup::IsEnabled(index) ? table_.Find(index) : nullptr;
      if (entry && IsWaitingForRank(*entry)) RankDevice(*entry);
    }
  }

  void SetBbsPrioritiesFromOrder(std::span<const uint16_t> order) {
    for (const uint16_t number : order) {
      if (const BootOption* option = FindBootOption(number)) AssignGroupPriorities(*option);
    }
  }

 private:
  bool IsWaitingForRank(const BbsTableEntry& entry) const {
    return entry.priority == BbsTableEntry::kUnprioritized ||
           (entry.priority == BbsTableEntry::kLowestPriority && lowest_ == Lowest::Ranked);
  }

  BbsTable table_;
  Lowest lowest_;
  uint16_t next_ = 0;
};

}  // namespace

Status SetBbsPrioritiesForBoot(const BootOption& option,
                               std::span<const uint16_t> remaining_order) {
  ASSIGN_OR_RETURN(const BbsTable table, BbsTable::Locate());
  Ranking(table, Ranking::Lowest::Ranked)
      .SetBbsPrioritiesFromOrder(remaining_order.empty() ? std::span(&option.number, 1)
                                                         : remaining_order);
  return Status::Success;
}

Status PrepareLegacyBoot(const BootOption& option, size_t device) {
  ASSIGN_OR_RETURN(const BbsTable table, BbsTable::Locate());
  BbsTableEntry* chosen = table.Find(option.devices[device].index);
  if (!chosen) return Status::NotFound;
  Ranking ranking(table, Ranking::Lowest::Left);
  ranking.RankDevice(*chosen);
  ranking.SetBbsPrioritiesFromOrder(StoredOrder(kBootKind));
  return Status::Success;
}

}  // namespace boot
