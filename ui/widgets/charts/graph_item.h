#pragma once

#include <vector>

#include "ui/runtime/time/timer_manager.h"
#include "ui/widgets/charts/chart_curve.h"
#include "ui/widgets/setup_item.h"

namespace ui {

enum class GraphMode {
  Area,   // The history of a value, one pixel for each sample.
  Curve,  // The fan curve of the record's profile.
};

// The value of Attribute::GraphOptions.
struct GraphOptions {
  GraphMode mode = GraphMode::Area;
  uint16_t full_scale = 0;  // The sample that reaches the top.
};

// A small picture of data. With Attribute::TickPeriod it reports Tick, for its owner to feed it.
class GraphItem : public SetupItem {
 public:
  using SetupItem::SetupItem;

  // Adds a sample at the right edge; the oldest drops out on the left.
  void PushSample(uint16_t sample);
  void SetCurveRecord(const CurveRecord& record);

  View* ChildHost() override { return &content_view(); }
  void ApplyAttributes(AttributeList attributes) override;
  void Paint(gfx::Canvas& canvas) override;
  void OnTimer(uint32_t) override { ReportAlways({ChangeKind::Tick}); }

 private:
  void ApplyGraphAttribute(const AttributeRecord& record);
  void PaintArea(gfx::Canvas& canvas) const;
  void PaintCurve(gfx::Canvas& canvas) const;

  GraphOptions options_;
  std::vector<uint16_t> samples_;
  CurveRecord record_;
  gfx::Point offset_;
  gfx::Colour curve_colour_ = kCurveColour;
  Timer tick_;
};

}  // namespace ui
