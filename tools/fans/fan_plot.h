// Between fan curves and the pixels of a plot that spans 100 degrees and 100 % duty.
#pragma once

#include "platform/protocols/fan_control.h"
#include "ui/widgets/charts/chart_curve.h"

namespace tools {

// The manual curve is kept at or above the fan's minimum duty.
ui::CurveRecord RecordToChartPoints(const FanCurveRecord& record, gfx::Point plot_size);
FanCurve ChartPointsToFanCurve(const ui::ChartCurve& points, gfx::Point plot_size);

// Reloads the records and plots the processor fan's. Without the settings `curves` stays as it is.
void ReadCpuFanCurves(gfx::Point plot_size, ui::CurveRecord& curves);

}  // namespace tools
