#pragma once

#include "setup/tree/page_node.h"
#include "ui/runtime/images/image_id.h"

namespace setup {

// One line of a page of the advanced frame. It lights up while one of its parts has the focus or
// the pointer, and its parts share its state.
class RowBar : public PageNode {
 public:
  static constexpr int kWidth = 776;
  static constexpr int kHeight = 36;
  static constexpr int kIndent = 14;
  static constexpr int kInnerWidth = kWidth - 2 * kIndent;

  // A bar that is only read does not light up.
  explicit RowBar(bool interactive = true, NodeKey key = kUnnamed);

  PageNode& AddPart(const Style& style, Box box);
  // A button across the whole bar.
  PageNode& AddLink(ui::ImageId icon);

 protected:
  void SetHeight(int height);
  virtual void OnFocusChanged(bool /*focused*/) {}

 private:
  PageNode* focus_mark_ = nullptr;
};

}  // namespace setup
