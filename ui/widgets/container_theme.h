// Ready looks for the containers and charts, in the manner of theme.h.
#pragma once

#include "art/charts.h"
#include "art/tree.h"
#include "ui/widgets/theme.h"

namespace ui::theme {

inline constexpr int kEntryTextSize = 14;

// clang-format off
// The focus shows in the accent, as on the setup pages.
inline constexpr auto kTreeNodeStyle = Style({
    {Attribute::FitHeight, true},
    {Attribute::TextSize, kEntryTextSize},
    {Attribute::TextColour, kText},
    {Attribute::HotTextColour, kAccent},
    {Attribute::HoverHotTextColour, kBrightAccent},
    {Attribute::ExpandedImage, art::TreeExpanded},
    {Attribute::CollapsedImage, art::TreeCollapsed},
    {Attribute::AddMarkImage, art::TreeAddMark},
    {Attribute::AddMarkHoverImage, art::TreeAddMarkHover},
});

inline constexpr auto kFavouriteStyle = Join(kLabelStyle, Style({
    {Attribute::Height, 23},
    {Attribute::TextSize, kEntryTextSize},
    {Attribute::SqueezeText, true},
    {Attribute::TextX, kTextIndent},
    {Attribute::TextVerticalAlignment, Alignment::Centre},
    {Attribute::HotBackground, 0x55ffffff},
    {Attribute::HoverBackground, 0x33ffffff},
    {Attribute::HoverHotBackground, 0x55ffffff},
    {Attribute::HotTextColour, kAccent},
    {Attribute::HoverHotTextColour, kBrightAccent},
    {Attribute::RemoveMarkImage, art::RemoveMark},
    {Attribute::RemoveMarkHoverImage, art::RemoveMarkHover},
}));

// The plot does not scale with the screen, so apply this and the points' style as they are.
inline constexpr auto kFanChartStyle = Style({
    {Attribute::Width, 515},
    {Attribute::Height, 266},
    {Attribute::PlotOffsetX, 10},
    {Attribute::PlotOffsetY, 10},
    {Attribute::Image, art::ChartBackground},
});

// For a button.
inline constexpr auto kChartPointStyle = Style({
    {Attribute::Width, 21},
    {Attribute::Height, 21},
    {Attribute::Image, art::ChartPoint},
    {Attribute::HoverImage, art::ChartPointHover},
    {Attribute::HotImage, art::ChartPointHover},  // The arrow keys move the focused one.
    {Attribute::HoverHotImage, art::ChartPointHover},
    {Attribute::DisabledImage, art::ChartPointDisabled},
});

inline constexpr auto kFanIconStyle = Style({
    {Attribute::Width, 31},
    {Attribute::Height, 31},
});

inline constexpr auto kGaugeStyle = Style({
    {Attribute::Width, 200},
    {Attribute::Height, 200},
    {Attribute::TextColour, kDimText},
    {Attribute::StartAngle, 135},
    {Attribute::EndAngle, 405},
    {Attribute::DialImage, art::GaugeDial},
    {Attribute::NeedleImage, art::GaugeNeedle},
    {Attribute::SecondNeedleImage, art::GaugeHub},
});
// clang-format on

}  // namespace ui::theme
