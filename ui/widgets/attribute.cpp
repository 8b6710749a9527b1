#include "ui/widgets/attribute.h"

#include "ui/runtime/display/screen.h"

namespace ui {
namespace {

AttributeValue Scaled(const AttributeRecord& record) {
  switch (record.id) {
    case Attribute::X:
    case Attribute::Width:
    case Attribute::HorizontalMargin:
    case Attribute::MinimumHeight:
    case Attribute::TextX:
    case Attribute::TextRightInset:
    case Attribute::IconSize:
    case Attribute::TextWidth:
    case Attribute::OpenerWidth:
    case Attribute::TitleX:
    case Attribute::TitleY:
    case Attribute::FieldWidth:
    case Attribute::PlotOffsetX:
    case Attribute::PlotOffsetY:
      return ScaleX(record.value.AsInt());
    case Attribute::Y:
    case Attribute::Height:
    case Attribute::VerticalMargin:
    case Attribute::TextSize:
    case Attribute::OpenerHeight:
    case Attribute::RowHeight:
    case Attribute::FieldHeight:
      return ScaleY(record.value.AsInt());
    default:
      return record.value;
  }
}

}  // namespace

ImageSource AttributeValue::AsImage() const {
  if (const ImageSource* image = std::get_if<ImageSource>(&value_)) return *image;
  if (const Guid* file = std::get_if<Guid>(&value_)) return {.file = *file};
  return {.id = static_cast<ImageId>(AsInt())};
}

Guid AttributeValue::AsGuid() const {
  const Guid* guid = std::get_if<Guid>(&value_);
  return guid ? *guid : Guid{};
}

std::vector<AttributeRecord> ScaleToScreen(AttributeList list) {
  std::vector<AttributeRecord> scaled;
  scaled.reserve(list.size());
  for (const AttributeRecord& record : list) scaled.push_back({record.id, Scaled(record)});
  return scaled;
}

}  // namespace ui
