#include "tests/host/ui_widgets/controls/samples.h"

namespace ui {
namespace {

std::vector<AttributeRecord> Styled(AttributeList style,
                                    std::initializer_list<AttributeRecord> more = {}) {
  std::vector<AttributeRecord> all{{Attribute::Width, 164}, {Attribute::Height, 28}};
  all.insert(all.end(), style.begin(), style.end());
  all.insert(all.end(), more);
  return all;
}

}  // namespace

std::vector<AllControlsTest::Sample> AllControlsTest::Samples() {
  using namespace theme;
  const efi::Time time{2024, 3, 7, 9, 5, 30};
  const std::vector<AttributeRecord> picture =
      Styled({}, {{Attribute::Width, 112},
                  {Attribute::TextSize, 12},
                  {Attribute::Image, art::SwitchLeft},
                  {Attribute::HoverImage, art::SwitchRight},
                  {Attribute::DisabledImage, art::SwitchLeftDisabled}});
  return {
      {WidgetType::Label, Styled(kLabelStyle), {ValueType::I16, -120}},
      {WidgetType::LinkText, Styled(kLinkStyle), {ValueType::Text, u"Link"}},
      {WidgetType::Button, Styled(kButtonStyle), {ValueType::Text, u"Save and reset"}},
      {WidgetType::Button, Styled(kButtonStyle), {ValueType::Text, u"Speichern und neu starten"}},
      {WidgetType::Button,
       Styled(kLinkStyle, {{Attribute::IconPlacement, IconPlacement::Right},
                           {Attribute::IconSize, 18},
                           {Attribute::Icon, art::ClockEdit}}),
       {ValueType::Text, u"Icon"}},
      {WidgetType::Switch, Styled(kSwitchStyle), {ValueType::Flag, true}},
      {WidgetType::Switch, Styled(kSwitchStyle), {ValueType::Flag, false}},
      {WidgetType::Switch, Styled(kFanModeSwitchStyle), {ValueType::Flag, false}},
      {WidgetType::Toggle, Styled(kToggleStyle), {}},
      {WidgetType::Edit,
       Styled(kEditStyle, {{Attribute::CommitOnLeave, true}}),
       {ValueType::U8, 125, NumberFormat{{10, 200, 5}}}},
      {WidgetType::Edit, Styled(kEditStyle), {ValueType::Text, u"Some text", TextLimits{2, 12}}},
      {WidgetType::Edit, Styled(kEditStyle), {ValueType::Password, u"secret", TextLimits{0, 8}}},
      {WidgetType::DropDown,
       Styled(kDropDownStyle),
       {ValueType::OptionIndex, 2, NumberedOptions(25)}},
      {WidgetType::DropDown,
       Styled(kDropDownStyle),
       {ValueType::OptionIndex, 0,
        OptionList{{u"[:C,04,FFFF0000,FF003300]Warm", u"", u"[:C,FF",
                    u"Too long an option for its list"}}}},
      {WidgetType::DropDown,
       Styled(kDropDownStyle),
       {ValueType::OptionIndex, 0, OptionList{{u"Off", u"On", u"[:S,FF,R,000]Locked"}}}},
      {WidgetType::ListBox, Styled(kListBoxStyle), {ValueType::OptionIndex, 1, NumberedOptions(2)}},
      {WidgetType::DatePicker, Styled(kPickerStyle), {ValueType::Date, time}},
      {WidgetType::TimePicker, Styled(kPickerStyle), {ValueType::Time, time}},
      {WidgetType::Clock, Styled(kClockStyle), {}},
      {WidgetType::Bar, Styled(kBarStyle), {ValueType::U32, 60}},
      {WidgetType::Divider, Styled(kDividerStyle), {}},
      {WidgetType::TwinImage, picture, {}},
      {WidgetType::TitledImage, picture, {ValueType::Text, u"Title"}},
      {WidgetType::TransitionImage, picture, {}},
  };
}

SetupItem& AllControlsTest::Place(const Sample& sample, Widget& parent, gfx::Point position,
                                  ItemState state) {
  SetupItem& item = *MakeWidget(sample.type, parent);
  Bind(item, sample.attributes, {{Attribute::X, position.x}, {Attribute::Y, position.y}});
  Update(item, sample.content, state);
  return item;
}

}  // namespace ui
