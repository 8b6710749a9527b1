#pragma once

#include <functional>
#include <vector>

#include "setup/screens/screen.h"

namespace setup {

// The frame of every popup: a card in the middle of the dimmed screen, with a title, a body and a
// row of buttons. Arrows and Tab go round the body's nodes and the buttons.
class Popup : public Screen {
 public:
  // Most popups have this much room across.
  static constexpr int kBodyWidth = 512;

  // Its buttons.
  gfx::Rect ActionArea() const override;

 protected:
  // The rows of `body` count from the body's top left corner.
  Popup(int body_width, int body_height, Layout body = {});

  PageNode& title() const { return title_; }
  // A node in the body, for what a table cannot say. Add buttons last.
  PageNode& AddToBody(const Style& style, Box box, NodeKey key = kUnnamed);
  // From left to right. Without any, the popup has no footer.
  PageNode& AddButton(StringId text, std::function<void()> action);
  void SetBodyHeight(int height);

 private:
  void Arrange();

  int body_width_;
  int body_height_;
  PageNode& card_;
  PageNode& title_;
  PageNode& footer_line_;
  std::vector<PageNode*> buttons_;
};

}  // namespace setup
