#pragma once

#include <functional>

#include "ui/widgets/layouts/draggable_layout.h"

namespace ui {

// The fan chart's plot spans 100 degrees Celsius and 100 % duty, whatever the screen's size.
inline constexpr gfx::Point kFanPlotSize{495, 246};

int TemperatureAt(int x);
int DutyPercentAt(int y);
int XOfTemperature(int degrees);

// Keeps a fan curve valid while one of its points is dragged: temperatures stay in order and apart,
// and duties never fall from left to right. Hidden points stay where they are.
class FanPointLayout : public DraggableLayout {
 public:
  void OnChildAdded(View& view, View& child) override;

  // Moves a point by a degree or a percent of duty, under the rules of a drag. False when the
  // point is not one of the layout's or cannot move now.
  bool Nudge(View& point, Notify direction);

  bool drag_enabled = true;
  std::function<void(const View& point)> on_point_dragged;

 private:
  void Arrange(View&) override {}
  void OnDragged(View& point) override;
  void KeepCurveValid(View& point);
  int ConstrainX(size_t index) const;
  int ConstrainY(size_t index) const;
  void CarryNeighbours(size_t index);
};

}  // namespace ui
