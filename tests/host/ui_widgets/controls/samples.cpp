/*
 * Builds the table of sample controls and places one of them in a view. Samples makes a new table
 * on each call, pairing an item type with theme attributes and a payload. Place turns an entry
 * into a live item: it creates the item by type, binds it with its position, then updates it with
 * content and state.
 */
#include "tests/host/ui_widgets/controls/samples.h"

namespace ui {
namespace {

// The order is default size, theme style, extras, so a special value follows the general one:
// picture holds Width 164 first and Width 112 later.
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
  // A fixed moment keeps the pickers the same in each run. Month, day, hour and minute have one
  // digit each, so padding comes into play.
  const efi::Time time{2024, 3, 7, 9, 5, 30};
  const std::vector<AttributeRecord> picture =
      Styled({}, {{Attribute::Width, 112},
                  {Attribute::TextSize, 12},
                  {Attribute::Image, art::SwitchLeft},
                  {Attribute::HoverImage, art::SwitchRight},
                  {Attribute::DisabledImage, art::SwitchLeftDisabled}});
  // The format in a payload does two jobs: it limits the control, and the random test measures
  // reported values against it. NumberedOptions(25) therefore allows the indexes 0 to 24, and
  // TextLimits{2, 12} a text of 2 to 12 characters. Types repeat where another style, caption
  // length or option list takes a control down a different path.
  return {
      {ItemType::Label, Styled(kLabelStyle), {ValueType::I16, -120}},
      {ItemType::LinkText, Styled(kLinkStyle), {ValueType::Text, u"Link"}},
      {ItemType::Button, Styled(kButtonStyle), {ValueType::Text, u"Save and reset"}},
      {ItemType::Button, Styled(kButtonStyle), {ValueType::Text, u"Speichern und neu starten"}},
      {ItemType::Button,
       Styled(kLinkStyle, {{Attribute::IconPlacement, IconPlacement::Right},
                           {Attribute::IconSize, 18},
                           {Attribute::Icon, art::ClockEdit}}),
       {ValueType::Text, u"Icon"}},
      {ItemType::Switch, Styled(kSwitchStyle), {ValueType::Flag, true}},
      {ItemType::Switch, Styled(kSwitchStyle), {ValueType::Flag, false}},
      {ItemType::Switch, Styled(kFanModeSwitchStyle), {ValueType::Flag, false}},
      {ItemType::Toggle, Styled(kToggleStyle), {}},
      {ItemType::Edit,
       Styled(kEditStyle, {{Attribute::CommitOnLeave, true}}),
       {ValueType::U8, 125, NumberFormat{{10, 200, 5}}}},
      {ItemType::Edit, Styled(kEditStyle), {ValueType::Text, u"Some text", TextLimits{2, 12}}},
      {ItemType::Edit, Styled(kEditStyle), {ValueType::Password, u"secret", TextLimits{0, 8}}},
      {ItemType::DropDown,
       Styled(kDropDownStyle),
       {ValueType::OptionIndex, 2, NumberedOptions(25)}},
      {ItemType::DropDown,
       Styled(kDropDownStyle),
       {ValueType::OptionIndex, 0,
        OptionList{{u"[:C,04,FFFF0000,FF003300]Warm", u"", u"[:C,FF",
                    u"Too long an option for its list"}}}},
      {ItemType::DropDown,
       Styled(kDropDownStyle),
       {ValueType::OptionIndex, 0, OptionList{{u"Off", u"On", u"[:S,FF,R,000]Locked"}}}},
      {ItemType::ListBox, Styled(kListBoxStyle), {ValueType::OptionIndex, 1, NumberedOptions(2)}},
      {ItemType::DatePicker, Styled(kPickerStyle), {ValueType::Date, time}},
      {ItemType::TimePicker, Styled(kPickerStyle), {ValueType::Time, time}},
      {ItemType::Clock, Styled(kClockStyle), {}},
      {ItemType::Bar, Styled(kBarStyle), {ValueType::U32, 60}},
      {ItemType::Divider, Styled(kDividerStyle), {}},
      {ItemType::TwinImage, picture, {}},
      {ItemType::TitledImage, picture, {ValueType::Text, u"Title"}},
      {ItemType::TransitionImage, picture, {}},
  };
}

SetupItem& AllControlsTest::Place(const Sample& sample, View& parent, gfx::Point position,
                                  ItemState state) {
  // The type must be one that MakeItem can build, as the result is used straight away.
  SetupItem& item = *MakeItem(sample.type, parent);
  // Bind puts X and Y behind the sample's own attributes and leaves the item in the normal state,
  // so the state asked for has to come with the Update after it.
  Bind(item, sample.attributes, {{Attribute::X, position.x}, {Attribute::Y, position.y}});
  Update(item, sample.content, state);
  return item;
}

}  // namespace ui
