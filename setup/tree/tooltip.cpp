/*
 * Dresses, sizes and places the tooltip box of the active desktop, which all the functions share.
 * Showing it applies the look first, then sets the width from the text, and only then the
 * position, since that depends on the view's size.
 */
#include "setup/tree/tooltip.h"

#include <algorithm>

#include "setup/theme.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/elements/tooltip_box.h"
#include "ui/runtime/input/input_manager.h"

namespace setup {
namespace {

constexpr int kBelowPointer = 32;
constexpr int kPadding = 24;
constexpr int kScreenMargin = 10;

}  // namespace

void ApplyTooltipLook() {
  ui::TooltipBox& tooltip = ui::ActiveDesktop().tooltip();
  tooltip.view().looks().SetBackgroundColour(theme::kOutline);
  tooltip.text_element().view().looks().SetForegroundColour(theme::kText);
  tooltip.text_element().Style().horizontal_alignment = ui::Alignment::Centre;
}

void ShowTooltip(TextView text) {
  ui::Desktop& desktop = ui::ActiveDesktop();
  ui::TooltipBox& tooltip = desktop.tooltip();
  ui::View& view = tooltip.view();
  ApplyTooltipLook();
  view.SetWidth(tooltip.text_element().font().Measure(text) + ui::ScaleX(kPadding));
  tooltip.SetTooltipText(text);

  const gfx::Point pointer = ui::Inputs().pointer_position();
  // In a desktop 1024 wide, a view 200 wide goes no further right than 1024 - 200 - 10 = 814. The
  // bottom edge keeps no margin.
  view.SetPosition(std::min(pointer.x, desktop.width() - view.width() - kScreenMargin),
                   std::min(pointer.y + kBelowPointer, desktop.height() - view.height()));
  view.SetVisible(true);
}

void HideTooltip() { ui::ActiveDesktop().tooltip().view().SetVisible(false); }

}  // namespace setup
