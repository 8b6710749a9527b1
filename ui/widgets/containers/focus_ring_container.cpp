#include "ui/widgets/containers/focus_ring_container.h"

namespace ui {

void FocusRingContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkAndMarkHotChild();
  const ActionKind action = ActionOf(code);
  const std::optional<Direction> direction = StepDirectionOf(action);
  if (!direction || !view().focus().current_child()) return;
  FocusingFor(action)(FindFocusableAround(view(), *direction));
}

}  // namespace ui
