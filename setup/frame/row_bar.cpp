#include "setup/frame/row_bar.h"

#include "setup/theme.h"

namespace setup {
namespace {

using ui::Attribute;

constexpr int kFocusMarkWidth = 3;

constexpr Style kPlain{.item = ui::ItemType::ItemRow};
constexpr Style kLit{.base = &kPlain,
                     .attributes = {{Attribute::Inset, 0},
                                    {Attribute::HotBackground, theme::kFocusTint},
                                    {Attribute::HoverBackground, theme::kHoverTint}}};
constexpr Style kLink{.item = ui::ItemType::Button,
                      .value = ui::ValueType::Text,
                      .toolkit = theme::kLinkStyle,
                      .attributes = {{Attribute::SqueezeText, true},
                                     {Attribute::IconPlacement, ui::IconPlacement::Left},
                                     {Attribute::IconSize, theme::kIconSize},
                                     {Attribute::TextX, 4}}};

}  // namespace

RowBar::RowBar(bool interactive, NodeKey key)
    : PageNode(interactive ? kLit : kPlain, {0, 0, kWidth, kHeight}, key) {
  if (!interactive) return;
  focus_mark_ = &Append(theme::kAccentBar, {0, 0, kFocusMarkWidth, kHeight});
  focus_mark_->SetAttribute(Attribute::Pinned, true).SetVisible(false);
  On(ui::ChangeKind::Help, [this](ui::ChangeEvent& event) {
    const bool focused = event.value.IsEmpty();
    focus_mark_->SetVisible(focused);
    OnFocusChanged(focused);
  });
}

PageNode& RowBar::AddPart(const Style& style, Box box) {
  return Append(style, box).SetAttribute(Attribute::Pinned, true).SetStateSource([this] {
    return state();
  });
}

PageNode& RowBar::AddLink(ui::ImageId icon) {
  // Icons have a margin of their own.
  constexpr int kOutdent = 6;
  return AddPart(kLink, {kIndent - kOutdent, 0, kInnerWidth, kHeight})
      .SetAttribute(Attribute::Icon, icon)
      .SetAttribute(Attribute::DisabledIcon, icon);
}

void RowBar::SetHeight(int height) {
  SetBox({0, 0, kWidth, height});
  if (focus_mark_) focus_mark_->SetBox({0, 0, kFocusMarkWidth, height});
}

}  // namespace setup
