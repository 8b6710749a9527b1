/*
 * Draws a switch as one image for the whole control with a label on each half. The position on_
 * comes from SetData, while Activate just reports the opposite one. UpdateAppearance picks the
 * image from the position and the visual state, and runs after each change of attributes or data.
 */
#include "ui/widgets/controls/switch_item.h"

#include "engine/core/strings/hii_strings.h"
#include "strings/textui.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/text_element.h"

namespace ui {
namespace {

constexpr int kLabelSize = 14;
constexpr gfx::Colour kLabelColour = 0xfff2b700;

// One id for each visual state, so that ApplyAttributes can file an image under the state whose id
// matches. The entries must stand in the order of PerState's members, here and in the list below.
constexpr PerState<Attribute> kOnImageIds{Attribute::OnImage, Attribute::HotOnImage,
                                          Attribute::DisabledOnImage, Attribute::HoverOnImage,
                                          Attribute::HoverHotOnImage};
constexpr PerState<Attribute> kOffImageIds{Attribute::OffImage, Attribute::HotOffImage,
                                           Attribute::DisabledOffImage, Attribute::HoverOffImage,
                                           Attribute::HoverHotOffImage};

TextElement* CreateLabel(View& parent) {
  TextElement& label = Create<TextElement>(parent);
  MakeSingleLine(label);
  label.Style().size = ScaleY(kLabelSize);
  label.Style().horizontal_alignment = Alignment::Centre;
  label.view().looks().SetForegroundColour(kLabelColour);
  return &label;
}

}  // namespace

// The labels are children of image_, so image_ has to be initialized before them.
SwitchItem::SwitchItem(View& parent)
    : ControlItem(parent),
      image_(content_view().CreateChild()),
      labels_{CreateLabel(image_), CreateLabel(image_)} {
  style().text_colours.normal = kLabelColour;
}

void SwitchItem::ApplyAttributes(AttributeList attributes) {
  ControlItem::ApplyAttributes(attributes);
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::SwitchLabels) label_style_ = value.As<SwitchLabels>();
    for (VisualState state : kVisualStates) {
      if (id == kOnImageIds[state]) on_images_[state] = value.AsImage();
      if (id == kOffImageIds[state]) off_images_[state] = value.AsImage();
    }
  }
  // Done after the loop, so the place of SwitchLabels among the attributes does not matter.
  for (TextElement* label : labels_) {
    label->view().SetVisible(label_style_ != SwitchLabels::None);
  }
  // A change of language makes the setup rows anew, and with them their switches.
  if (label_style_ == SwitchLabels::OnOff) {
    ShowLabels(engine::GetText(strings::On), engine::GetText(strings::Off));
  }
  if (label_style_ == SwitchLabels::PwmDc) ShowLabels(u"PWM", u"DC");
  UpdateAppearance();
}

void SwitchItem::SetData(ItemValue value) {
  ControlItem::SetData(std::move(value));
  // Any number but zero means on. Data without a number leaves the position as it was.
  if (const std::optional<uint64_t> position = data().AsNumber()) on_ = *position != 0;
  // A fallback for a switch whose labels nothing has filled yet; texts set by ApplyAttributes are
  // kept.
  if (labels_.front()->text().empty()) ShowLabels(u"ON", u"OFF");
  UpdateAppearance();
}

void SwitchItem::ShowLabels(TextView left, TextView right) {
  labels_.front()->SetTextIfChanged(left);
  labels_.back()->SetTextIfChanged(right);
}

void SwitchItem::Activate() {
  if (view().focus().IsFocusable()) ReportAlways({ChangeKind::Select, !on_});
}

void SwitchItem::OnClick(const PointerEvent& event) {
  const int middle = view().width() / 2;
  // Only a click on the half not yet chosen counts. With a width of 100, a switch that is on
  // reacts from x = 51 and one that is off up to x = 49; 50 itself does nothing.
  const bool on_other_half = on_ ? event.x > middle : event.x < middle;
  if (IsEnabled() && on_other_half) Activate();
}

void SwitchItem::UpdateAppearance() {
  ControlItem::UpdateAppearance();
  const VisualState state = CurrentVisualState();
  // A state without images of its own keeps the ones shown before, but still follows the position.
  if (on_images_[state].IsSet() && off_images_[state].IsSet()) pictured_state_ = state;
  // Normal is taken even without a full pair of images, so a switch that returns to it does not
  // keep the picture of a hover or hot state.
  if (state == VisualState::Normal) pictured_state_ = state;
  (on_ ? on_images_ : off_images_)[pictured_state_].ShowIn(image_);
  for (TextElement* label : labels_) ShowTextColour(label->view(), state);
}

void SwitchItem::OnWidthChanged() {
  FitContentWidth();
  image_.SetWidth(content_view().width());
  PlaceLabels();
}

void SwitchItem::OnHeightChanged() {
  FitContentHeight();
  image_.SetHeight(content_view().height());
  PlaceLabels();
}

void SwitchItem::PlaceLabels() {
  const int half = image_.width() / 2;
  for (TextElement* label : labels_) label->view().SetSize(half, image_.height());
  // Relative to image_, so the left label can stay at 0. At an odd width such as 101 both labels
  // are 50 wide and the last column stays empty.
  labels_.back()->view().SetX(half);
}

}  // namespace ui
