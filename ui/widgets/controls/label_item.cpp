#include "ui/widgets/controls/label_item.h"

#include "ui/runtime/elements/text_element.h"

namespace ui {

LabelItem::LabelItem(View& parent) : ControlItem(parent), text_(CreateText(content_view())) {
  text_.Style().vertical_alignment = Alignment::Start;
  text_.view().fitting().SetFitHeight(true);
  text_.view().SetWidth(kDefaultTextWidth);
}

void LabelItem::ApplyAttributes(AttributeList attributes) {
  ControlItem::ApplyAttributes(attributes);
  TextStyle& text_style = text_.Style();
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::TextAlignment) text_style.horizontal_alignment = value.As<Alignment>();
    if (id == Attribute::TextVerticalAlignment)
      text_style.vertical_alignment = value.As<Alignment>();
    if (id == Attribute::MinimumHeight) minimum_height_ = value.AsInt();
  }
  ApplyFont(text_);

  const View& view = this->view();
  View& text_view = text_.view();
  if (style().backgrounds.normal != gfx::kTransparent) {
    text_view.looks().SetBackgroundColour(style().backgrounds.normal);
  } else {
    style().backgrounds.normal = view.looks().background_colour();
  }
  text_view.fitting().SetFitHeight(view.fitting().FitsHeight());
  text_view.fitting().SetFitWidth(view.fitting().FitsWidth());
  if (!text_view.fitting().FitsHeight()) minimum_height_ = view.height();
}

void LabelItem::SetData(ItemValue value) {
  ControlItem::SetData(std::move(value));
  const std::optional<Text> text = ValueToText(data(), value_type());
  if (!text) return;
  if (!text->empty() && minimum_height_ != 0 && !text_.view().fitting().FitsHeight()) {
    view().SetHeight(minimum_height_);
  }
  text_.SetText(*text);
  FitToText(text_, minimum_height_);
}

View* LabelItem::ChildHost() { return &text_.view(); }

void LabelItem::UpdateAppearance() {
  ShowTextColour(text_.view(), CurrentVisualState());
  ShowBackground(CurrentVisualState());
}

void LabelItem::OnClick(const PointerEvent&) {
  if (!IsEnabled()) return;
  UpdateAppearance();
  ReportAlways({ChangeKind::LabelClicked});
}

}  // namespace ui
