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
  ui::TooltipBox& tooltip = ui::GetDesktop().GetTooltip();
  tooltip.GetView().looks().SetBackgroundColor(theme::kOutline);
  tooltip.GetTextElement().GetView().looks().SetForegroundColor(theme::kText);
  tooltip.GetTextElement().Style().horizontal_alignment = ui::Alignment::Centre;
}

void ShowTooltip(TextView text) {
  ui::Desktop& desktop = ui::GetDesktop();
  ui::TooltipBox& tooltip = desktop.GetTooltip();
  ui::Widget& view = tooltip.GetView();
  ApplyTooltipLook();
  view.SetWidth(tooltip.GetTextElement().GetFont().Measure(text) + ui::ScaleX(kPadding));
  tooltip.SetTooltipText(text);

  const gfx::Point pointer = ui::GetInputManager().GetPointerPosition();
  view.SetPosition(std::min(pointer.x, desktop.GetWidth() - view.width() - kScreenMargin),
                   std::min(pointer.y + kBelowPointer, desktop.GetHeight() - view.height()));
  view.SetVisible(true);
}

void HideTooltip() { ui::GetDesktop().GetTooltip().GetView().SetVisible(false); }

}  // namespace setup
