#pragma once

#include "tests/host/ui_widgets/item_fixture.h"

namespace ui {

// Tests of all the controls at once.
class AllControlsTest : public ItemTest {
 protected:
  struct Sample {
    ItemType type;
    std::vector<AttributeRecord> attributes;
    Payload content;
  };

  // At least one of every control, in its theme and 176 pixels wide at most.
  static std::vector<Sample> Samples();

  SetupItem& Place(const Sample& sample, View& parent, gfx::Point position,
                   ItemState state = ItemState::Normal);
};

}  // namespace ui
