#include "engine/boot/legacy/bbs_priorities.h"

#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/options/order_variables.h"

namespace boot {
namespace {

// Hands out the priorities from 0 up.
class Ranking {
 public:
  explicit Ranking(const BbsTable& table) : table_(table) {
    for (BbsTableEntry& entry : table_.entries) {
      if (entry.priority < BbsTableEntry::kDoNotBootFrom) {
        entry.priority = BbsTableEntry::kUnprioritized;
      }
    }
  }

  void RankDevice(BbsTableEntry& entry) { entry.priority = next_++; }

  void RankGroup(const BootOption& option) {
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

  void RankGroups(std::span<const uint16_t> order) {
    for (const uint16_t number : order) {
      if (const BootOption* option = FindBootOption(number)) RankGroup(*option);
    }
  }

 private:
  static bool IsWaitingForRank(const BbsTableEntry& entry) {
    return entry.priority == BbsTableEntry::kUnprioritized ||
           entry.priority == BbsTableEntry::kLowestPriority;
  }

  BbsTable table_;
  uint16_t next_ = 0;
};

}  // namespace

Status SetBbsPrioritiesForBoot(const BootOption& option,
                               std::span<const uint16_t> remaining_order) {
  ASSIGN_OR_RETURN(const BbsTable table, BbsTable::Locate());
  Ranking(table).RankGroups(remaining_order.empty() ? std::span(&option.number, 1)
                                                    : remaining_order);
  return Status::Success;
}

Status PrepareLegacyBoot(const BootOption& option, size_t device) {
  ASSIGN_OR_RETURN(const BbsTable table, BbsTable::Locate());
  BbsTableEntry* chosen = table.Find(option.devices[device].index);
  if (!chosen) return Status::NotFound;
  Ranking ranking(table);
  ranking.RankDevice(*chosen);
  ranking.RankGroups(StoredOrder(kBootKind));
  return Status::Success;
}

}  // namespace boot
