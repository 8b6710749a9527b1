#pragma once

#include "ui/widgets/containers/scrolling_container.h"

namespace ui {

// A scrolling list of rows. The focus moves by rows and pages and does not wrap.
class VerticalListContainer : public ScrollingContainer {
 public:
  static constexpr ClassTag kClassTag{"VerticalListContainer"};

  explicit VerticalListContainer(View& parent);

  // Brings the row that holds `view` into sight at once.
  void ScrollIntoView(View* view);
  // How far the list is from its start, and from its end.
  int RoomAbove() const;
  int RoomBelow() const;
  View* FirstVisibleRow() const { return FindOutermostRow(Anchor::Start); }

  void ApplyAttributes(AttributeList attributes) override;
  // ActionKind::ScrollToEnd shows the last row and makes it the current one, without the focus.
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;

 private:
  bool Step(Direction direction);
  void PageUp();
  void PageDown();
  void ScrollPage(int distance);
  View* ScrollToOutermostRow(Anchor end);
  void MakeCurrent(View* item_view);
  View* FindOutermostRow(Anchor end) const;
  const View* FindRowAcross(int screen_y) const;

  StackLayout& layout_;
};

}  // namespace ui
