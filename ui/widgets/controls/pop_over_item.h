#pragma once

#include "ui/widgets/controls/control_item.h"

namespace ui {

// A control that opens over the rows around it. Its page is not refreshed meanwhile.
class PopOverItem : public ControlItem {
 public:
  ~PopOverItem() override;

  bool IsOpen() const { return open_; }

 protected:
  using ControlItem::ControlItem;

  // Brings the item and its row to the front, and puts them back.
  void BeginPopOver();
  void EndPopOver();
  // What lies over the rows around it while it is open: the item itself, or a part of it that
  // reaches out of its bounds.
  virtual View& OpenedView() const { return view(); }

  // On the screen: what holds the item's row, and so bounds what pops over. Nothing outside a page.
  std::optional<gfx::Rect> PageBounds() const;

 private:
  bool open_ = false;
};

}  // namespace ui
