#include "ui/widgets/charts/graph_item.h"

#include <algorithm>

#include "art/charts.h"
#include "ui/runtime/images/image_cache.h"

namespace ui {
namespace {

constexpr gfx::Colour kOutlineColour = 0x77ffffff;

}  // namespace

void GraphItem::PushSample(uint16_t sample) {
  if (samples_.empty()) return;
  samples_.erase(samples_.begin());
  samples_.push_back(sample);
  view().Redraw();
}

void GraphItem::SetCurveRecord(const CurveRecord& record) {
  record_ = record;
  view().Redraw();
}

void GraphItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  for (const AttributeRecord& record : attributes) ApplyGraphAttribute(record);
  view().looks().SetDrawImage(true);
}

void GraphItem::ApplyGraphAttribute(const AttributeRecord& record) {
  const AttributeValue& value = record.value;
  switch (record.id) {
    case Attribute::Width:
      samples_.assign(std::max(value.AsInt(), 0), 0);
      break;
    case Attribute::PlotOffsetX:
      offset_.x = value.AsInt();
      break;
    case Attribute::PlotOffsetY:
      offset_.y = value.AsInt();
      break;
    case Attribute::CurveColour:
      curve_colour_ = value.AsColour();
      break;
    case Attribute::TickPeriod:
      tick_ = Timers().AddViewTimer(view(), value.As<uint32_t>());
      break;
    default:
      break;
  }
  if (const auto* curves = value.AsRecord<CurveRecord>()) record_ = *curves;
  if (const auto* options = value.AsRecord<GraphOptions>()) options_ = *options;
}

void GraphItem::Paint(gfx::Canvas& canvas) {
  SetupItem::Paint(canvas);
  if (options_.mode == GraphMode::Area) {
    PaintArea(canvas);
  } else {
    PaintCurve(canvas);
  }
}

void GraphItem::PaintArea(gfx::Canvas& canvas) const {
  if (options_.full_scale == 0 || samples_.empty()) return;
  const int height = view().height();
  const int count = static_cast<int>(samples_.size());
  std::vector<gfx::PointF> corners;
  for (int x = 0; x < count; ++x) {
    corners.push_back(gfx::ToPointF({x, height - height * samples_[x] / options_.full_scale}));
  }
  corners.push_back(gfx::ToPointF({count - 1, height}));
  corners.push_back(gfx::ToPointF({0, height}));

  if (const Ref<gfx::Bitmap> fill = GetImageByGuid(style().images.normal.file, art::GraphFill)) {
    canvas.Save();
    canvas.ClipPolygon(corners);
    canvas.DrawBitmapStretched(*fill, {0, 0, view().width(), height});
    canvas.Restore();
  }
  canvas.DrawPolyline(std::span(corners).first(samples_.size()), {kOutlineColour});
}

void GraphItem::PaintCurve(gfx::Canvas& canvas) const {
  if (!record_.Has(record_.profile)) return;
  ChartCurve curve = record_[record_.profile];
  if (record_.profile == CurveProfile::Manual) curve[0].y = curve[1].y;
  const Plot plot{{view().width(), content_view().height()}, offset_};
  plot.DrawCurve(canvas, curve, {curve_colour_});
}

}  // namespace ui
