// The cards that say what is fitted.
#pragma once

#include "setup/simple/card.h"

namespace setup {

Ref<Card> MakeInformationCard(Box box);

// The drives on the ports, or in RAID mode the volumes that the controller makes of them.
class StorageCard : public Card {
 public:
  explicit StorageCard(Box box);

  // Again before each show, since the RAID wizard may have made a volume since.
  void ListRaidVolumes();

 private:
  PageNode* volumes_ = nullptr;  // Only in RAID mode.
};

// The slots, and the choice of a memory profile.
class MemoryCard : public Card {
 public:
  explicit MemoryCard(Box box);

  void DisableProfile();
};

}  // namespace setup
