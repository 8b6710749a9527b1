#pragma once

namespace textui {

// How the text-mode pages divide the screen.
struct LayoutMetrics {
  // Between a frame's left edge and its controls.
  static constexpr int kControlMargin = 2;

  // Once set, the 100 x 31 layout stays.
  bool large_screen = false;
  // From a control's column to its value.
  int value_column = 24;
};

const LayoutMetrics& Metrics();

// Selects the text mode and the metrics that suit it.
void SetLayoutMetrics();

}  // namespace textui
