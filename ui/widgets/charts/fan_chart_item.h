#pragma once

#include "ui/widgets/charts/chart_curve.h"
#include "ui/widgets/charts/fan_point_layout.h"
#include "ui/widgets/containers/container_item.h"

namespace ui {

// The chart of a fan's curves. Its owner adds five items as the points of the manual curve; a
// point's position is its place in the plot, so with a plot offset of half its size the line runs
// through its middle. Every release of the pointer over the chart reports Select, and so does every
// step of a focused point that the arrow keys move.
class FanChartItem : public ContainerItem {
 public:
  explicit FanChartItem(View& parent);
  ~FanChartItem() override;

  // The curve on show. Only the manual one has points: the inner ones, which can be dragged.
  void SetMode(CurveProfile mode);
  CurveProfile mode() const { return mode_; }

  // Its manual curve is the saved one. Setting a record moves no point and leaves the mode alone.
  const CurveRecord& record() const { return record_; }
  void SetRecord(const CurveRecord& record);
  void SetFanOff(bool fan_off);

  ChartCurve Points() const;
  void SetPoints(const ChartCurve& curve);
  // Makes the points the saved manual curve.
  void SavePoints();
  // Moves the points back to the saved curve; only in the manual mode.
  void RestorePoints();

  // Whether the pointer was released over the chart since the last save.
  bool IsChanged() const { return changed_; }

  View* ChildHost() override { return &host_; }
  void ApplyAttributes(AttributeList attributes) override;
  void Paint(gfx::Canvas& canvas) override;
  void HandleNotify(Notify code) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnWidthChanged() override { FitHost(host_); }
  void OnHeightChanged() override { FitHost(host_); }

 private:
  void PaintManualCurve(gfx::Canvas& canvas, ChartCurve curve, gfx::Colour colour) const;
  void ShowPointTooltip(const View& point, gfx::Point at);
  void HideTooltip();
  Plot PlotArea() const;

  View& host_;
  FanPointLayout& layout_;
  gfx::Point offset_;
  CurveRecord record_;
  CurveProfile mode_ = CurveProfile::Manual;
  bool changed_ = false;
  Weak<View> tooltip_;  // The desktop's, while it shows a point of this chart.
};

}  // namespace ui
