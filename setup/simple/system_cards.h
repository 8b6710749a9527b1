// The cards that say what is fitted.
#pragma once

#include "setup/simple/card.h"

namespace setup {

Ref<Card> MakeInformationCard(Box box);
Ref<Card> MakeStorageCard(Box box);

// The slots, and the choice of a memory profile.
class MemoryCard : public Card {
 public:
  explicit MemoryCard(Box box);

  void DisableProfile();
};

}  // namespace setup
