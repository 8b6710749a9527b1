#include "tools/update/choice_tiles.h"

#include "setup/theme.h"

namespace tools {
namespace {

namespace theme = setup::theme;
using ui::Attribute;

constexpr gfx::Colour kMarkedFill = 0xFF3D3718;

}  // namespace

constexpr setup::Style ChoiceTiles::kStyle{
    .base = &theme::kButton,
    .attributes = {{Attribute::IconPlacement, ui::IconPlacement::Above},
                   {Attribute::IconSize, kIconSize},
                   {Attribute::HotTextColour, theme::kText},
                   {Attribute::HoverHotTextColour, theme::kText}}};

void ChoiceTiles::Add(setup::PageNode& tile, StringId text, ui::ImageId icon,
                      std::function<void()> action) {
  choices_.push_back({&tile, std::move(action)});
  tile.SetAttribute(Attribute::TextWidth, tile.box().width);
  tile.SetText(text).SetAttribute(Attribute::Icon, icon).OnActivate([this, &tile] {
    if (marked_ == &tile) return ActOnMarked();
    Mark(&tile);
  });
  ClearMark();
}

void ChoiceTiles::ActOnMarked() {
  for (const Choice& choice : choices_) {
    // A copy, since the action may destroy the tiles.
    if (choice.tile == marked_) return std::function(choice.action)();
  }
}

void ChoiceTiles::ControlNext(setup::PageNode& next) {
  next_ = &next;
  Mark(marked_);
}

void ChoiceTiles::Mark(const setup::PageNode* tile) {
  marked_ = tile;
  if (next_) next_->SetEnabled(tile != nullptr);
  for (const Choice& choice : choices_) {
    for (const Attribute fill : {Attribute::FillColour, Attribute::HotFillColour,
                                 Attribute::HoverFillColour, Attribute::HoverHotFillColour}) {
      choice.tile->SetAttribute(fill, choice.tile == tile ? kMarkedFill : theme::kRaised);
    }
  }
}

}  // namespace tools
