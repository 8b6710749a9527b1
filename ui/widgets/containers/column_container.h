#pragma once

#include "ui/widgets/containers/scrolling_container.h"
#include "ui/widgets/layouts/column_layout.h"

namespace ui {

// A scrolling column, or row, whose items the user reorders by dragging, or with + and - on the
// focused one. Each item carries an id, its view's. Every drop or move reports Select with the ids
// in their new order.
class ColumnContainer : public ScrollingContainer {
 public:
  explicit ColumnContainer(View& parent);

  void ApplyAttributes(AttributeList attributes) override;
  // An order gives its ids to the items, one each, in the order in which they stand now.
  void SetData(ItemValue value) override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void MoveFocusedItem(Direction direction);
  void ReportOrder();

  ColumnLayout& layout_;
};

}  // namespace ui
