#include "ui/widgets/charts/gauge_item.h"

#include "gfx/canvas.h"
#include "platform/format.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/widgets/layouts/axis.h"

namespace ui {
namespace {

constexpr int kScaleMaximum = 900;
constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;
constexpr gfx::Point kPivot{100, 100};
constexpr float kValueTextPlace = 0.57f;  // Of the gauge's size.

struct TickStyle {
  int step_degrees;
  float width;
  int length;
};
constexpr TickStyle kMajorTick{30, 3, 8};
constexpr TickStyle kMinorTick{6, 2, 5};
constexpr gfx::Colour kMajorTickColour = 0xffd06515;
constexpr int kTickMarginDivisor = 10;  // Ticks start a tenth of the height from the edge.

constexpr int kLabelSize = 10;
constexpr int kLabelBelowTick = 20;
constexpr int kLegendSize = 12;
constexpr int kLegendBaseline = 80;

}  // namespace

GaugeItem::GaugeItem(View& parent)
    : SetupItem(parent),
      needle_(content_view().CreateChild()),
      second_needle_(content_view().CreateChild()),
      value_text_(Create<TextElement>(content_view())) {
  needle_.looks().SetRotationCentre(kPivot);
  second_needle_.looks().SetRotationCentre(kPivot);
  value_text_.Style().multi_line = false;
  value_text_.view().fitting().SetFitToChildren(true);
  value_text_.view().SetHorizontalAlignment(Alignment::Centre);
  ShowTextColour(value_text_.view(), VisualState::Normal);
}

void GaugeItem::SetLegend(TextView legend) {
  legend_ = legend;
  view().Redraw();
}

void GaugeItem::ApplyAttributes(AttributeList attributes) {
  SetupItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::StartAngle) start_angle_ = value.AsInt();
    if (id == Attribute::EndAngle) end_angle_ = value.AsInt();
    if (id == Attribute::DialImage) value.AsImage().ShowIn(view());
    if (id == Attribute::NeedleImage) value.AsImage().ShowIn(needle_);
    if (id == Attribute::SecondNeedleImage) value.AsImage().ShowIn(second_needle_);
  }
  ShowTextColour(value_text_.view(), VisualState::Normal);
}

void GaugeItem::SetAttachment(ItemFormat format) {
  SetupItem::SetAttachment(std::move(format));
  const auto* number = std::get_if<NumberFormat>(&attachment());
  const bool is_signed = ValueType::I8 <= value_type() && value_type() <= ValueType::I64;
  if (number && is_signed) display_ = number->display;
}

void GaugeItem::SetData(ItemValue data) {
  SetupItem::SetData(std::move(data));
  const auto value = static_cast<uint16_t>(this->data().AsNumber().value_or(0));
  const int angle = static_cast<int>(static_cast<double>(Span()) * value / kScaleMaximum +
                                     start_angle_ + kQuarterTurn);
  needle_.looks().SetRotation(angle);
  second_needle_.looks().SetRotation(angle);
  value_text_.SetText(ValueToText(value, value_type(), display_).value_or(Text()));
}

void GaugeItem::FitParts() {
  FitContentWidth();
  FitContentHeight();
  ResizeView(needle_, SizeOf(content_view()));
  ResizeView(second_needle_, SizeOf(content_view()));
  const gfx::PointF size = gfx::ToPointF(SizeOf(view()));
  MoveView(value_text_.view(), {static_cast<int>(size.x * kValueTextPlace),
                                static_cast<int>(size.y * kValueTextPlace)});
}

void GaugeItem::Paint(gfx::Canvas& canvas) {
  if (Span() > 0) PaintScale(canvas);
  PaintCentred(canvas, legend_, kLegendSize, kLegendBaseline);
}

void GaugeItem::PaintScale(gfx::Canvas& canvas) const {
  const gfx::Point centre{view().width() / 2, view().height() / 2};
  for (int degrees = 0; degrees <= Span(); degrees += kMinorTick.step_degrees) {
    canvas.Save();
    canvas.Rotate(static_cast<float>(kQuarterTurn + start_angle_ + degrees), gfx::ToPointF(centre));
    PaintTick(canvas, degrees);
    canvas.Restore();
  }
}

// At twelve o'clock.
void GaugeItem::PaintTick(gfx::Canvas& canvas, int degrees_from_start) const {
  const bool major = degrees_from_start % kMajorTick.step_degrees == 0;
  const TickStyle& tick = major ? kMajorTick : kMinorTick;
  const int x = view().width() / 2;
  const int top = view().height() / kTickMarginDivisor;
  canvas.DrawLine(
      gfx::ToPointF({x, top}), gfx::ToPointF({x, top + tick.length}),
      {major ? kMajorTickColour : style().text_colours.normal, tick.width, gfx::AntiAlias::Yes});

  const bool covers_first_label = degrees_from_start == kFullTurn && Span() == kFullTurn;
  if (!major || covers_first_label) return;
  PaintCentred(canvas, FormatWideString(u"%d", kScaleMaximum * degrees_from_start / Span()),
               kLabelSize, top + tick.length + kLabelBelowTick);
}

void GaugeItem::PaintCentred(gfx::Canvas& canvas, TextView text, int size, int baseline) const {
  const gfx::Font font = GetDefaultFont(size);
  canvas.DrawText(font, text, {(view().width() - font.Measure(text)) / 2, baseline},
                  style().text_colours.normal);
}

}  // namespace ui
