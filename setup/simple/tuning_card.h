#pragma once

#include "platform/variables/setup_variable.h"
#include "setup/simple/card.h"

namespace setup {

// Steps through the tuning profiles. The choice stays on the card until Apply.
class TuningCard : public Card {
 public:
  explicit TuningCard(Box box);

  void ReadTuningProfile();
  void Apply();

 private:
  void Step(bool forward);
  void RefreshTuningProfileItems();

  TuningProfile profile_ = TuningProfile::Normal;
  bool stepped_ = false;  // Otherwise what a tool has put into the cache meanwhile holds.
};

}  // namespace setup
