/*
 * Builds a card in the middle of the screen and keeps its size, footer and buttons in agreement.
 * The body size and the list of buttons are the state: the constructor, AddButton and
 * SetBodyHeight change it and then call Arrange, which works out the boxes anew. Nodes in the body
 * are placed from a fixed origin below the header, and Arrange leaves them where they are.
 */
#include "setup/screens/popup.h"

#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "setup/theme.h"

namespace setup {
namespace {

constexpr int kPadding = 28;
constexpr int kHeaderHeight = 60;
constexpr gfx::Point kBodyOrigin{kPadding, kHeaderHeight + 20};
constexpr int kBelowBody = 24;
constexpr int kFooterHeight = 68;
constexpr int kButtonGap = 12;
constexpr int kButtonPadding = 32;

constexpr Style kCard{.base = &theme::kCard, .item = ui::ItemType::FocusRing};

}  // namespace

Popup::Popup(int body_width, int body_height, Layout body)
    : Screen(Kind::Popup, {}),
      body_width_(body_width),
      body_height_(body_height),
      card_(root().Append(kCard)),
      title_(card_.Append(theme::kTitle, {kPadding, 0, body_width, kHeaderHeight})),
      footer_line_(card_.Append(theme::kRule)) {
  root().SetAttribute(ui::Attribute::Background, theme::kBackdrop);
  card_.Append(theme::kAccentBar, {1, 20, 3, kHeaderHeight - 2 * 20});
  card_.Append(theme::kRule, {1, kHeaderHeight, body_width + 2 * kPadding - 2, 1});
  BuildLayout(card_, body, kBodyOrigin);
  Arrange();
}

PageNode& Popup::AddToBody(const Style& style, Box box, NodeKey key) {
  box.x += kBodyOrigin.x;
  box.y += kBodyOrigin.y;
  return card_.Append(style, box, key);
}

PageNode& Popup::AddButton(StringId text, std::function<void()> action) {
  const int width = std::max(theme::kButtonWidth,
                             MeasureWidth(engine::GetText(text), theme::kButton) + kButtonPadding);
  PageNode& button = card_.Append(theme::kButton, {0, 0, width, theme::kButtonHeight});
  button.SetText(text).OnActivate([this, action = std::move(action)] {
    // The action may close the popup, and the stack's reference may be the last one. This one
    // keeps the popup, and the closure that is running, alive until the action returns.
    const Ref<Screen> keep_alive(this);
    action();
  });
  buttons_.push_back(&button);
  Arrange();
  return button;
}

void Popup::SetBodyHeight(int height) {
  body_height_ = height;
  Arrange();
}

gfx::Rect Popup::ActionArea() const {
  gfx::Rect area;
  for (const PageNode* button : buttons_) {
    if (const ui::View* view = button->view()) area = area.Joined(view->bounds());
  }
  return area;
}

// A body of 512 by 100 gives a card 568 wide, a footer top at 80 + 100 + 24 = 204, and a height of
// 272 with buttons or 204 without.
void Popup::Arrange() {
  const int width = body_width_ + 2 * kPadding;
  const int footer_top = kBodyOrigin.y + body_height_ + kBelowBody;
  const int height = footer_top + (buttons_.empty() ? 0 : kFooterHeight);
  card_.SetBox({(theme::kWholeScreen.width - width) / 2, (theme::kWholeScreen.height - height) / 2,
                width, height});
  footer_line_.SetBox({1, footer_top, width - 2, 1}).SetVisible(!buttons_.empty());

  int right = width - kPadding;
  // Placed from the last button back, because the right edge is the fixed one. In a card 568 wide,
  // two buttons of width 100 land at x = 440 and x = 328.
  for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button) {
    Box box = (*button)->box();
    box.x = right - box.width;
    box.y = footer_top + (kFooterHeight - box.height) / 2;
    (*button)->SetBox(box);
    right = box.x - kButtonGap;
  }
}

}  // namespace setup
