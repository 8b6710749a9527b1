// The palette, and a ready look for each control. A style holds no position; a screen applies its
// own attributes after it. Lengths are in design pixels: see ScaleToScreen.
#pragma once

#include <algorithm>
#include <array>

#include "art/controls.h"
#include "gfx/colour.h"
#include "ui/runtime/view/view.h"
#include "ui/widgets/attribute.h"

namespace ui::theme {

// The first six are also those of data/art/palette.toml.
inline constexpr gfx::Colour kBackground = 0xff0e1217;
inline constexpr gfx::Colour kPanel = 0xff171d25;
inline constexpr gfx::Colour kLine = 0xff2a333f;
inline constexpr gfx::Colour kDimText = 0xff8c98a8;
inline constexpr gfx::Colour kText = 0xffe8ecf1;
inline constexpr gfx::Colour kAccent = 0xfff2b700;
inline constexpr gfx::Colour kBrightAccent = 0xffffd04d;
inline constexpr gfx::Colour kDisabledText = 0xff5a6675;
inline constexpr gfx::Colour kField = 0xff11161c;
inline constexpr gfx::Colour kRaised = 0xff212934;
inline constexpr gfx::Colour kOutline = 0xff3a4554;

inline constexpr int kTextSize = 15;
inline constexpr int kControlHeight = 28;
inline constexpr int kCornerRadius = 4;
inline constexpr int kTextIndent = 10;

// The records of several lists in one.
template <size_t... kSizes>
constexpr auto Join(const std::array<AttributeRecord, kSizes>&... lists) {
  std::array<AttributeRecord, (kSizes + ...)> joined{};
  auto next = joined.begin();
  ((next = std::copy(lists.begin(), lists.end(), next)), ...);
  return joined;
}

template <size_t kSize>
constexpr auto Style(const AttributeRecord (&records)[kSize]) {
  return std::to_array(records);
}

// clang-format off
inline constexpr auto kLabelStyle = Style({
    {Attribute::TextSize, kTextSize},
    {Attribute::TextColour, kText},
    {Attribute::DisabledTextColour, kDisabledText},
});

// A flat box whose outline answers the pointer and the focus.
inline constexpr auto kBoxStyle = Join(kLabelStyle, Style({
    {Attribute::Height, kControlHeight},
    {Attribute::Inset, 0},
    {Attribute::CornerRadius, kCornerRadius},
    {Attribute::ShadowPass, false},
    {Attribute::FramePass, true},
    {Attribute::FillPass, true},
    {Attribute::HotTextColour, kText},
    {Attribute::HoverTextColour, kText},
    {Attribute::HoverHotTextColour, kText},
    {Attribute::FrameColour, kOutline},
    {Attribute::HotFrameColour, kAccent},
    {Attribute::HoverFrameColour, kDimText},
    {Attribute::HoverHotFrameColour, kBrightAccent},
    {Attribute::DisabledFrameColour, kLine},
    {Attribute::FillColour, kField},
    {Attribute::HotFillColour, kField},
    {Attribute::HoverFillColour, kField},
    {Attribute::HoverHotFillColour, kField},
    {Attribute::DisabledFillColour, kField},
}));

inline constexpr auto kButtonStyle = Join(kBoxStyle, Style({
    {Attribute::SqueezeText, true},
    {Attribute::TextAlignment, Alignment::Centre},
    {Attribute::TextVerticalAlignment, Alignment::Centre},
    {Attribute::FillColour, kRaised},
    {Attribute::HoverFillColour, kLine},
    {Attribute::HotFillColour, kAccent},
    {Attribute::HoverHotFillColour, kBrightAccent},
    {Attribute::HotTextColour, kBackground},
    {Attribute::HoverHotTextColour, kBackground},
}));

inline constexpr auto kLinkStyle = Join(kLabelStyle, Style({
    {Attribute::HotTextColour, kAccent},
    {Attribute::HoverTextColour, kBrightAccent},
    {Attribute::HoverHotTextColour, kBrightAccent},
}));

inline constexpr auto kEditStyle = Join(kBoxStyle, Style({
    {Attribute::TextAlignment, Alignment::Centre},
    {Attribute::TextX, kTextIndent},
}));

inline constexpr auto kListRowStyle = Style({
    {Attribute::RowHeight, kControlHeight},
    {Attribute::ListFillColour, kRaised},
    {Attribute::ListFrameColour, kOutline},
    {Attribute::RowTextColour, kText},
    {Attribute::RowHoverTextColour, kText},
    {Attribute::RowHoverBackground, kOutline},
    {Attribute::RowHotTextColour, kBackground},
    {Attribute::RowHotBackground, kAccent},
    {Attribute::RowHoverHotTextColour, kBackground},
    {Attribute::RowHoverHotBackground, kBrightAccent},
});

inline constexpr auto kListBoxStyle = Join(kBoxStyle, kListRowStyle);

inline constexpr auto kDropDownStyle = Join(kListBoxStyle, Style({
    {Attribute::TextAlignment, Alignment::Start},
    {Attribute::TextX, kTextIndent},
    {Attribute::OpenerWidth, kControlHeight},
    {Attribute::OpenerHeight, kControlHeight},
    {Attribute::Image, art::Opener},
    {Attribute::HoverImage, art::OpenerHover},
    {Attribute::DisabledImage, art::OpenerDisabled},
}));

inline constexpr auto kSwitchStyle = Join(kBoxStyle, Style({
    {Attribute::Width, 112},
    {Attribute::OnImage, art::SwitchLeft},
    {Attribute::OffImage, art::SwitchRight},
    {Attribute::DisabledOnImage, art::SwitchLeftDisabled},
    {Attribute::DisabledOffImage, art::SwitchRightDisabled},
}));

// Neither side means "off", so both are lit. As on every switch, the value 1 is the left one: PWM.
inline constexpr auto kFanModeSwitchStyle = Join(kSwitchStyle, Style({
    {Attribute::SwitchLabels, SwitchLabels::PwmDc},
    {Attribute::OffImage, art::SwitchRightAccent},
}));

inline constexpr auto kToggleStyle = Style({
    {Attribute::Width, 18},
    {Attribute::Height, 18},
    {Attribute::Image, art::ToggleOff},
    {Attribute::HotImage, art::ToggleOffHighlight},
    {Attribute::HoverImage, art::ToggleOn},
    {Attribute::HoverHotImage, art::ToggleOnHover},
});

inline constexpr auto kBarStyle = Style({
    {Attribute::Height, 8},
    {Attribute::Background, kLine},
    {Attribute::BarColour, kAccent},
    {Attribute::DisabledBackground, kDisabledText},
});

inline constexpr auto kDividerStyle = Style({
    {Attribute::Height, 2},
    {Attribute::TextColour, kLine},
});

inline constexpr auto kClockStyle = Join(kLinkStyle, Style({
    {Attribute::Width, 172},
    {Attribute::Height, 40},
    {Attribute::Icon, art::ClockEdit},
}));

inline constexpr auto kPickerStyle = Join(kLinkStyle, Style({
    {Attribute::Width, 176},
    {Attribute::MinimumHeight, kControlHeight},
    {Attribute::TextX, kTextIndent},
    {Attribute::Inset, 0},
    {Attribute::CornerRadius, kCornerRadius},
    {Attribute::ListFillColour, kRaised},
    {Attribute::ListFrameColour, kAccent},
    {Attribute::LayoutStartX, 6},
    {Attribute::LayoutStartY, 6},
    {Attribute::FieldWidth, 52},
    {Attribute::FieldHeight, 24},
    {Attribute::HorizontalGap, 4},
    {Attribute::VerticalGap, 4},
    {Attribute::UpImage, art::SpinUp},
    {Attribute::UpHoverImage, art::SpinUpHover},
    {Attribute::DownImage, art::SpinDown},
    {Attribute::DownHoverImage, art::SpinDownHover},
    {Attribute::SetImage, art::PickerSet},
    {Attribute::SetHoverImage, art::PickerSetHover},
    {Attribute::CancelImage, art::PickerCancel},
    {Attribute::CancelHoverImage, art::PickerCancelHover},
}));
// clang-format on

}  // namespace ui::theme
