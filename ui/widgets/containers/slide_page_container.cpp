#include "ui/widgets/containers/slide_page_container.h"

namespace ui {

void SlidePageContainer::HandleNotify(Notify code) {
  if (code == Notify::HotOn) return LinkAndMarkHotChild();
  const std::optional<Direction> direction =
      code == Notify::Tab ? Direction::Forward : DirectionOf(ActionOf(code));
  if (direction && GetView().focus().current_child()) {
    FocusIfFound(FindFocusableAround(GetView(), *direction));
  }
}

}  // namespace ui
