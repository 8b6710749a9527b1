#include "ui/widgets/charts/fan_chart_item.h"

#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "strings/fans.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"

namespace ui {
namespace {

constexpr float kLineWidth = 2;
// The curve being shaped is drawn like every other curve, over the one that it will replace.
constexpr gfx::Colour kSavedCurveColour = 0xff6e6e6e;
constexpr gfx::Colour kLiveCurveColour = kCurveColour;

constexpr gfx::Point kTooltipClearance{115, 57};  // From the screen's right and bottom edges.
constexpr gfx::Point kTooltipSize{140, 25};
constexpr int kTooltipBelowPointer = 32;

}  // namespace

FanChartItem::FanChartItem(View& parent)
    : ContainerItem(parent),
      host_(content_view().CreateChild()),
      layout_(AttachLayout<FanPointLayout>(host_)) {
  layout_.on_point_dragged = [this](const View& point) {
    view().Redraw();
    ShowPointTooltip(point, Inputs().pointer_position());
  };
}

FanChartItem::~FanChartItem() { HideTooltip(); }

void FanChartItem::ApplyAttributes(AttributeList attributes) {
  ContainerItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::PlotOffsetX) offset_.x = value.AsInt();
    if (id == Attribute::PlotOffsetY) offset_.y = value.AsInt();
    if (const auto* record = value.AsRecord<CurveRecord>()) record_ = *record;
  }
  view().looks().SetDrawable(true);
  style().images.normal.ShowIn(view());
}

void FanChartItem::SetMode(CurveProfile mode) {
  mode_ = mode;
  layout_.drag_enabled = mode == CurveProfile::Manual;
  const std::span<View* const> points = layout_.Children();
  for (View* point : points) {
    point->SetVisible(layout_.drag_enabled && point != points.front() && point != points.back());
  }
  view().Redraw();
}

void FanChartItem::SetRecord(const CurveRecord& record) {
  record_ = record;
  view().Redraw();
}

void FanChartItem::SetFanOff(bool fan_off) {
  record_.fan_off = fan_off;
  view().Redraw();
}

ChartCurve FanChartItem::Points() const {
  ChartCurve curve = record_[CurveProfile::Manual];
  const std::span<View* const> points = layout_.Children();
  for (size_t i = 0; i < std::min(points.size(), curve.size()); ++i) {
    curve[i] = PositionOf(*points[i]);
  }
  return curve;
}

void FanChartItem::SetPoints(const ChartCurve& curve) {
  const std::span<View* const> points = layout_.Children();
  for (size_t i = 0; i < std::min(points.size(), curve.size()); ++i) MoveView(*points[i], curve[i]);
  view().Redraw();
}

void FanChartItem::SavePoints() {
  record_[CurveProfile::Manual] = Points();
  if (mode_ == CurveProfile::Manual) changed_ = false;
  view().Redraw();
}

void FanChartItem::RestorePoints() {
  if (mode_ != CurveProfile::Manual) return;
  SetPoints(record_[CurveProfile::Manual]);
  changed_ = false;
}

// The arrows move a point that has the focus, and Tab goes on to the next point, then out;
// Shift+Tab goes back the same way. The tooltip of a point that the keys moved goes with its focus.
void FanChartItem::HandleNotify(Notify code) {
  if (code == Notify::HotOff) HideTooltip();
  View* focused = FocusOrder().focused_view();
  const std::span<View* const> points = layout_.Children();
  const auto point = std::find(points.begin(), points.end(), focused);
  if (point == points.end()) return PassUp(code);
  // The chart stands for its points above it, so that what comes back in is the chart.
  if (code == Notify::HotOn) return LinkHotChild();
  if (code == Notify::Tab || code == Notify::ShiftTab) {
    const auto can_focus = [](const View* other) {
      return other->IsVisible() && other->focus().IsFocusable();
    };
    if (code == Notify::Tab) {
      const auto next = std::find_if(point + 1, points.end(), can_focus);
      if (next != points.end()) return SetFocus(*next);
    } else {
      const auto before = std::make_reverse_iterator(point);
      const auto previous = std::find_if(before, points.rend(), can_focus);
      if (previous != points.rend()) return SetFocus(*previous);
    }
    view().focus().SetCurrentChild(nullptr);  // So that Tab comes back in at the first point.
    return PassUp(code);
  }
  if (!layout_.Nudge(*focused, code)) return PassUp(code);
  const gfx::Rect bounds = focused->bounds();
  ShowPointTooltip(*focused, {bounds.right, bounds.bottom});
  changed_ = true;
  if (owner_data()) ReportAlways({ChangeKind::Select});
}

void FanChartItem::OnPointerUp(const PointerEvent&) {
  HideTooltip();
  changed_ = true;
  if (owner_data()) ReportAlways({ChangeKind::Select});
}

void FanChartItem::Paint(gfx::Canvas& canvas) {
  ContainerItem::Paint(canvas);
  if (layout_.Children().empty() || !record_.Has(mode_)) return;
  if (mode_ == CurveProfile::Manual) {
    PaintManualCurve(canvas, record_[mode_], kSavedCurveColour);
    PaintManualCurve(canvas, Points(), kLiveCurveColour);
  } else {
    PlotArea().DrawCurve(canvas, record_[mode_], {kCurveColour, kLineWidth});
  }
}

// The first point of a manual curve is only the lower limit of the others.
void FanChartItem::PaintManualCurve(gfx::Canvas& canvas, ChartCurve curve,
                                    gfx::Colour colour) const {
  curve[0] = curve[1];
  PlotArea().DrawCurve(canvas, curve, {colour, kLineWidth}, record_.fan_off);
}

// Below `at`: the pointer while a point is dragged, the point while the keys move it.
void FanChartItem::ShowPointTooltip(const View& point, gfx::Point at) {
  const Desktop& desktop = ActiveDesktop();
  if (at.x + kTooltipClearance.x >= desktop.width() ||
      at.y + kTooltipClearance.y >= desktop.height()) {
    return;
  }
  View& view = desktop.tooltip().view();
  tooltip_ = &view;
  view.SetPosition(at.x, at.y + kTooltipBelowPointer);
  view.SetSize(ScaleX(kTooltipSize.x), ScaleY(kTooltipSize.y));  // Its text grows with the screen.
  view.SetVisible(true);
  view.Raise();
  desktop.tooltip().SetTooltipText(FormatWideString(engine::GetText(strings::FanPointTooltip),
                                                    TemperatureAt(point.x()),
                                                    DutyPercentAt(point.y())));
}

void FanChartItem::HideTooltip() {
  if (!tooltip_) return;
  tooltip_->SetVisible(false);
  tooltip_ = nullptr;
}

Plot FanChartItem::PlotArea() const { return {{view().width(), content_view().height()}, offset_}; }

}  // namespace ui
