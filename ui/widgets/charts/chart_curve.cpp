#include "ui/widgets/charts/chart_curve.h"

#include <vector>

namespace ui {

void Plot::DrawCurve(gfx::Canvas& canvas, const ChartCurve& curve, const gfx::Stroke& stroke,
                     bool from_floor) const {
  const int floor = size.y - offset.y;
  std::vector<gfx::PointF> line;
  const auto add = [&](int x, int y) { line.push_back(gfx::ToPointF({x, y})); };

  add(offset.x, floor);
  if (from_floor) {
    add(offset.x + curve.front().x, floor);
  } else {
    add(offset.x, offset.y + curve.front().y);
  }
  for (const gfx::Point& point : curve) add(offset.x + point.x, offset.y + point.y);
  add(size.x - offset.x, offset.y + curve.back().y);
  canvas.DrawPolyline(line, stroke);
}

}  // namespace ui
