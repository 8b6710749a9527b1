#include "engine/textui/objects/placed_object.h"

#include "engine/core/hooks/hooks.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {

void PlacedObject::MarkOwnRows() const {
  TheTextScreen().MarkRowsChanged(area_.row, area_.bottom() - 1);
}

engine::ColourScheme Colours() {
  engine::ColourScheme colours;
  engine::Hooks().colour_scheme.Run(colours);
  return colours;
}

}  // namespace textui
