#include "ui/widgets/containers/focus_ring_container.h"

namespace ui {

void FocusRingContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkAndMarkHotChild();
  const ActionKind action = ActionOf(code);
  const std::optional<Direction> direction =
      IsTabStep(action) ? TabDirectionOf(action) : DirectionOf(action);
  if (!direction || !view().focus().current_child()) return;
  const auto focus_if_found = IsTabStep(action) ? FocusAndShowIfFound : FocusIfFound;
  focus_if_found(FindFocusableAround(view(), *direction));
}

}  // namespace ui
