#include "ui/widgets/containers/focus_ring_container.h"

namespace ui {

void FocusRingContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkAndMarkHotChild();
  const std::optional<Direction> direction =
      code == Notify::Tab ? Direction::Forward : DirectionOf(ActionOf(code));
  if (direction && view().focus().current_child()) {
    FocusIfFound(FindFocusableAround(view(), *direction));
  }
}

}  // namespace ui
