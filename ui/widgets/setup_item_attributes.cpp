// The attributes that every item understands.
#include "ui/widgets/setup_item.h"

namespace ui {
namespace {

constexpr PerState<Attribute> kTextColourIds{
    Attribute::TextColour, Attribute::HotTextColour, Attribute::DisabledTextColour,
    Attribute::HoverTextColour, Attribute::HoverHotTextColour};
constexpr PerState<Attribute> kBackgroundIds{
    Attribute::Background, Attribute::HotBackground, Attribute::DisabledBackground,
    Attribute::HoverBackground, Attribute::HoverHotBackground};
constexpr PerState<Attribute> kFrameColourIds{
    Attribute::FrameColour, Attribute::HotFrameColour, Attribute::DisabledFrameColour,
    Attribute::HoverFrameColour, Attribute::HoverHotFrameColour};
constexpr PerState<Attribute> kFillColourIds{
    Attribute::FillColour, Attribute::HotFillColour, Attribute::DisabledFillColour,
    Attribute::HoverFillColour, Attribute::HoverHotFillColour};
constexpr PerState<Attribute> kImageIds{Attribute::Image, Attribute::HotImage,
                                        Attribute::DisabledImage, Attribute::HoverImage,
                                        Attribute::HoverHotImage};
constexpr PerState<Attribute> kIconIds{Attribute::Icon, Attribute::HotIcon, Attribute::DisabledIcon,
                                       Attribute::HoverIcon, Attribute::HoverHotIcon};

}  // namespace

void SetupItem::ApplyAttributes(AttributeList attributes) {
  style_.font = {};
  for (const AttributeRecord& record : attributes) {
    ApplyViewAttribute(record);
    ApplyStateAttribute(record);
    ApplyParameter(record);
  }
}

void SetupItem::ApplyViewAttribute(const AttributeRecord& record) {
  View& view = this->view();
  const AttributeValue& value = record.value;
  switch (record.id) {
    case Attribute::X:
      return view.SetX(value.AsInt());
    case Attribute::Y:
      return view.SetY(value.AsInt());
    case Attribute::Width:
      return view.SetWidth(value.AsInt());
    case Attribute::Height:
      return view.SetHeight(value.AsInt());
    case Attribute::HorizontalMargin:
      view.SetHorizontalMargin(value.AsInt());
      content_view().SetHorizontalMargin(value.AsInt());
      return content_view().SetX(value.AsInt());
    case Attribute::VerticalMargin:
      view.SetVerticalMargin(value.AsInt());
      content_view().SetVerticalMargin(value.AsInt());
      return content_view().SetY(value.AsInt());
    case Attribute::FitHeight:
      return view.fitting().SetFitHeight(value.AsBool());
    case Attribute::FitWidth:
      return view.fitting().SetFitWidth(value.AsBool());
    case Attribute::FitBoth:
      return view.fitting().SetFitToChildren(value.AsBool());
    case Attribute::TextColour:
      return view.looks().SetForegroundColour(value.AsColour());
    case Attribute::Background:
      return view.looks().SetBackgroundColour(value.AsColour());
    case Attribute::Alpha:
      return view.looks().SetAlpha(value.As<uint8_t>());
    case Attribute::Focusable:
      return view.focus().SetFocusable(value.AsBool());
    case Attribute::MarksLinkedView:
      return view.focus().SetMarkingOn(value.AsBool());
    case Attribute::FillPass:
      return view.looks().SetFillPass(value.AsBool());
    case Attribute::FramePass:
      return view.looks().SetFramePass(value.AsBool());
    case Attribute::ShadowPass:
      return view.looks().SetShadowPass(value.AsBool());
    case Attribute::Pinned:
      return view.fitting().SetExcludedFromLayout(value.AsBool());
    case Attribute::KeyRedirect:
      return view.focus().SetKeyRedirect(value.AsBool());
    default:
      return;
  }
}

void SetupItem::ApplyStateAttribute(const AttributeRecord& record) {
  const auto& [id, value] = record;
  for (VisualState state : kVisualStates) {
    if (id == kTextColourIds[state]) style_.text_colours[state] = value.AsColour();
    if (id == kBackgroundIds[state]) style_.backgrounds[state] = value.AsColour();
    if (id == kFrameColourIds[state]) style_.frame_colours[state] = value.AsColour();
    if (id == kFillColourIds[state]) style_.fill_colours[state] = value.AsColour();
    if (id == kIconIds[state]) style_.icons[state] = value.AsImage();
    if (id == kImageIds[state]) {
      // The view holds the image named last; the item decides whether it is drawn.
      const ImageSource& image = style_.images[state] = value.AsImage();
      if (image.IsSet()) view().looks().SetImageByGuid(image.file, image.id);
    }
  }
}

void SetupItem::ApplyParameter(const AttributeRecord& record) {
  const AttributeValue& value = record.value;
  switch (record.id) {
    case Attribute::Font:
      style_.font = value.AsGuid();
      break;
    case Attribute::TextSize:
      style_.text_size = value.AsInt();
      break;
    case Attribute::SqueezeText:
      style_.squeeze_text = value.AsBool();
      break;
    case Attribute::MarkedTextColour:
      style_.marked_text_colour = value.AsColour();
      break;
    case Attribute::CornerRadius:
      panel_.corner_radius = value.AsInt();
      break;
    case Attribute::Inset:
      panel_.inset = value.AsInt();
      break;
    case Attribute::Orientation:
      layout_parameters_.orientation = value.As<Axis>();
      break;
    case Attribute::CrossAxisExtra:
      layout_parameters_.cross_axis_extra = value.AsInt();
      break;
    case Attribute::LayoutStartX:
      layout_parameters_.start_x = value.AsInt();
      break;
    case Attribute::LayoutStartY:
      layout_parameters_.start_y = value.AsInt();
      break;
    case Attribute::HorizontalGap:
      layout_parameters_.horizontal_gap = value.AsInt();
      break;
    case Attribute::VerticalGap:
      layout_parameters_.vertical_gap = value.AsInt();
      break;
    case Attribute::StartOffset:
      layout_parameters_.start_offset = value.AsInt();
      break;
    case Attribute::Spacing:
      layout_parameters_.spacing = value.AsInt();
      break;
    default:
      break;
  }
}

}  // namespace ui
