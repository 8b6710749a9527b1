/*
 * Converts fan curves to plot points and back, turning the vertical axis over on the way, because
 * duty grows upwards while y counts down from the plot's top.
 */
#include "tools/fans/fan_plot.h"

#include <algorithm>

#include "platform/rescale.h"
#include "tools/fans/fan_curves.h"

namespace tools {
namespace {

constexpr uint32_t kFullScale = 100;

ui::ChartCurve FanCurveToChartPoints(const FanCurve& curve, gfx::Point size) {
  ui::ChartCurve points;
  for (size_t i = 0; i < points.size(); ++i) {
    // Temperatures above 100 stay at the right edge. On a plot 200 high, a duty of 75 % lands at y
    // 50.
    points[i] = {Rescale(std::min(curve.temperature[i], kFullScale), kFullScale, size.x),
                 Rescale(kFullScale - PercentFromDuty(curve.duty[i]), kFullScale, size.y)};
  }
  return points;
}

}  // namespace

ui::CurveRecord RecordToChartPoints(const FanCurveRecord& record, gfx::Point plot_size) {
  FanCurveRecord raised = record;
  // Raised in a copy, so the record itself keeps its curve.
  for (uint32_t& duty : raised.manual.duty) duty = std::max(duty, record.minimum_duty);

  // Both enumerations number the profiles alike.
  ui::CurveRecord chart{.profile = static_cast<ui::CurveProfile>(record.profile),
                        .fan_off = record.fan_off};
  for (size_t i = 0; i < chart.curves.size(); ++i) {
    chart.curves[i] =
        FanCurveToChartPoints(raised.CurveOf(static_cast<FanCurveProfile>(i)), plot_size);
  }
  return chart;
}

FanCurve ChartPointsToFanCurve(const ui::ChartCurve& points, gfx::Point plot_size) {
  FanCurve curve;
  for (size_t i = 0; i < points.size(); ++i) {
    // Gives whole degrees, and whole percents below, so finer differences between points are lost.
    curve.temperature[i] = Rescale(points[i].x, plot_size.x, kFullScale);
    curve.duty[i] = DutyFromPercent(Rescale(plot_size.y - points[i].y, plot_size.y, kFullScale));
  }
  return curve;
}

void ReadCpuFanCurves(gfx::Point plot_size, ui::CurveRecord& curves) {
  if (LoadFanCalibration()) curves = RecordToChartPoints(GetFanRecord(FanType::Cpu), plot_size);
}

}  // namespace tools
