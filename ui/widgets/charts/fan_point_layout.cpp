#include "ui/widgets/charts/fan_point_layout.h"

#include <algorithm>

#include "platform/rescale.h"
#include "ui/widgets/layouts/axis.h"

namespace ui {
namespace {

constexpr int kFullScale = 100;
constexpr int kDegreesApart = 5;

int TemperatureOf(const View& point) { return TemperatureAt(point.x()); }

// Whether the right edge of `left` comes within a degree of `right`.
bool Crowds(const View& left, const View& right) {
  return TemperatureAt(left.x() + left.width()) >= TemperatureOf(right);
}

}  // namespace

int TemperatureAt(int x) { return Rescale(x, kFanPlotSize.x, kFullScale); }
int DutyPercentAt(int y) { return Rescale(kFanPlotSize.y - y, kFanPlotSize.y, kFullScale); }
int XOfTemperature(int degrees) { return Rescale(degrees, kFullScale, kFanPlotSize.x); }

void FanPointLayout::OnChildAdded(View& view, View& child) {
  DraggableLayout::OnChildAdded(view, child);
  child.SetVisible(false);
}

bool FanPointLayout::Nudge(View& point, Notify direction) {
  if (!drag_enabled || !point.IsVisible() ||
      std::find(children_.begin(), children_.end(), &point) == children_.end()) {
    return false;
  }
  const int degrees = TemperatureOf(point);
  const int percent = DutyPercentAt(point.y());
  const auto y_of_percent = [](int value) {
    return Rescale(kFullScale - value, kFullScale, kFanPlotSize.y);
  };
  switch (direction) {
    case Notify::Left:
      point.SetX(XOfTemperature(std::max(degrees - 1, 0)));
      break;
    case Notify::Right:
      point.SetX(XOfTemperature(std::min(degrees + 1, kFullScale)));
      break;
    case Notify::Up:
      point.SetY(y_of_percent(std::min(percent + 1, kFullScale)));
      break;
    case Notify::Down:
      point.SetY(y_of_percent(std::max(percent - 1, 0)));
      break;
    default:
      return false;
  }
  KeepCurveValid(point);
  return true;
}

void FanPointLayout::OnDragged(View& point) {
  if (!drag_enabled) return;
  KeepCurveValid(point);
  if (on_point_dragged) on_point_dragged(point);
}

void FanPointLayout::KeepCurveValid(View& point) {
  const size_t index = std::find(children_.begin(), children_.end(), &point) - children_.begin();
  MoveView(point, {ConstrainX(index), ConstrainY(index)});
  CarryNeighbours(index);
}

// A point may share its temperature with the curve's ends, but keeps clear of other inner points.
int FanPointLayout::ConstrainX(size_t index) const {
  const View& point = *children_[index];
  const size_t last = children_.size() - 1;
  if (index == 0 || index == last) return point.x();

  const View& left = *children_[index - 1];
  const View& right = *children_[index + 1];
  if (index == 1) {
    if (point.x() < left.x()) return XOfTemperature(TemperatureOf(left));
  } else if (Crowds(left, point)) {
    return XOfTemperature(TemperatureOf(left) + kDegreesApart);
  }
  if (index + 1 == last) {
    if (point.x() > right.x()) return XOfTemperature(TemperatureOf(right));
  } else if (Crowds(point, right)) {
    return XOfTemperature(TemperatureOf(right) - kDegreesApart);
  }
  return point.x();
}

int FanPointLayout::ConstrainY(size_t index) const {
  const View& point = *children_[index];
  const View& first = *children_.front();
  const View& last = *children_.back();
  int y = Limits{0, point.parent()->height() - point.height()}.Clamp(point.y());
  if (!first.IsVisible()) y = std::min(y, first.y());
  if (!last.IsVisible()) y = std::max(y, last.y());
  return y;
}

void FanPointLayout::CarryNeighbours(size_t index) {
  const int y = children_[index]->y();
  for (size_t i = index; i-- > 0 && children_[i]->IsVisible() && children_[i]->y() < y;) {
    children_[i]->SetY(y);
  }
  for (size_t i = index + 1;
       i < children_.size() && children_[i]->IsVisible() && children_[i]->y() > y; ++i) {
    children_[i]->SetY(y);
  }
}

}  // namespace ui
