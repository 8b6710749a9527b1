#include "ui/widgets/controls/label_item.h"

#include "ui/runtime/elements/text_element.h"

namespace ui {

LabelItem::LabelItem(Widget& parent) : ControlItem(parent), text_(CreateText(GetContentView())) {
  text_.Style().vertical_alignment = Alignment::Start;
  text_.GetView().SetFitHeight(true);
  text_.GetView().SetWidth(kDefaultTextWidth);
}

void LabelItem::ApplyAttributes(AttributeList attributes) {
  ControlItem::ApplyAttributes(attributes);
  TextStyle& style = text_.Style();
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::TextAlignment) style.horizontal_alignment = value.As<Alignment>();
    if (id == Attribute::TextVerticalAlignment) style.vertical_alignment = value.As<Alignment>();
    if (id == Attribute::MinimumHeight) minimum_height_ = value.AsInt();
  }
  ApplyFont(text_);

  const Widget& view = GetView();
  Widget& text_view = text_.GetView();
  if (backgrounds_.normal != gfx::kTransparent) {
    text_view.SetBackgroundColor(backgrounds_.normal);
  } else {
    backgrounds_.normal = view.GetBackgroundColor();
  }
  text_view.SetFitHeight(view.FitsHeight());
  text_view.SetFitWidth(view.FitsWidth());
  if (!text_view.FitsHeight()) minimum_height_ = view.GetHeight();
}

void LabelItem::SetData(ItemValue value) {
  ControlItem::SetData(std::move(value));
  const std::optional<Text> text = ValueToText(GetData(), GetValueType());
  if (!text) return;
  if (!text->empty() && minimum_height_ != 0 && !text_.GetView().FitsHeight()) {
    GetView().SetHeight(minimum_height_);
  }
  text_.SetText(*text);
  FitToText(text_, minimum_height_);
}

Widget* LabelItem::ChildHost() { return &text_.GetView(); }

void LabelItem::UpdateAppearance() {
  ShowTextColour(text_.GetView(), GetVisualState());
  ShowBackground(GetVisualState());
}

void LabelItem::OnClick(const PointerEvent&) {
  if (!IsEnabled()) return;
  UpdateAppearance();
  ReportAlways({ChangeKind::LabelClicked});
}

}  // namespace ui
