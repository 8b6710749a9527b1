#pragma once

#include "ui/widgets/setup_item.h"

namespace ui {

// A dial of 200 x 200 pixels that shows a value from 0 to 900 with two needles and as a number.
// Its angles count clockwise from three o'clock; the needle pictures point at twelve.
class GaugeItem : public SetupItem {
 public:
  explicit GaugeItem(View& parent);

  // A caption above the pivot.
  void SetLegend(TextView legend);
  int needle_angle() const { return needle_.looks().rotation(); }

  View* ChildHost() override { return &view(); }
  void ApplyAttributes(AttributeList attributes) override;
  void SetAttachment(ItemFormat format) override;
  void SetData(ItemValue value) override;
  void Paint(gfx::Canvas& canvas) override;
  void OnWidthChanged() override { FitParts(); }
  void OnHeightChanged() override { FitParts(); }

 private:
  void FitParts();
  void PaintScale(gfx::Canvas& canvas) const;
  void PaintTick(gfx::Canvas& canvas, int degrees_from_start) const;
  void PaintCentred(gfx::Canvas& canvas, TextView text, int size, int baseline) const;
  int Span() const { return end_angle_ - start_angle_; }

  View& needle_;
  View& second_needle_;
  TextElement& value_text_;
  int start_angle_ = 0;
  int end_angle_ = 0;
  engine::NumberDisplay display_ = engine::NumberDisplay::SignedDecimal;
  Text legend_;
};

}  // namespace ui
