/*
 * Lets a test stand in for the owner of its items and turns their change events into short texts
 * that are easy to compare. Bind gives an item its attributes and the callback; Update then
 * delivers format, type, value and state. The rest prepares the screen for picture comparisons and
 * makes option lists.
 */
#include "tests/host/ui_widgets/item_fixture.h"

#include "platform/format.h"

namespace ui {
namespace {

std::string NameOf(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::Help:
      return "Help";
    case ChangeKind::Select:
      return "Select";
    case ChangeKind::Back:
      return "Back";
    case ChangeKind::Key:
      return "Key";
    case ChangeKind::Tick:
      return "Tick";
    case ChangeKind::PickerOpened:
      return "PickerOpened";
    case ChangeKind::PickerClosed:
      return "PickerClosed";
    case ChangeKind::FocusGained:
      return "FocusGained";
    case ChangeKind::FocusLost:
      return "FocusLost";
    case ChangeKind::PointerEntered:
      return "PointerEntered";
    case ChangeKind::PointerLeft:
      return "PointerLeft";
    case ChangeKind::CurrentItemChanged:
      return "CurrentItemChanged";
    case ChangeKind::AboutToEdit:
      return "AboutToEdit";
    case ChangeKind::LabelClicked:
      return "LabelClicked";
  }
  // The switch has no default, so a compiler that checks enum switches can point out a kind
  // without a name.
  return "?";
}

// Adds only what the value holds, so an event with an empty value reads as its bare kind, like the
// Select of a cancelled picker.
std::string Describe(const ChangeEvent& event) {
  std::string text = NameOf(event.kind);
  const auto add = [&text](const Text& word) { text += ' ' + Narrow(word); };
  const ItemValue& value = event.value;
  if (value.AsNumber()) add(*ValueToText(value, ValueType::I64));
  if (value.AsText()) add(*value.AsText());
  if (value.AsTime())
    add(*ValueToText(value, ValueType::Date) + u' ' + *ValueToText(value, ValueType::Time));
  for (uint16_t id : value.AsOrder()) add(*ValueToText(id, ValueType::U16));
  // Leaves out zero and control characters, which would make the report hard to compare.
  if (event.character >= u' ') add(Text(1, event.character));
  return text;
}

}  // namespace

void ItemTest::Bind(SetupItem& item, AttributeList style, Attributes attributes) {
  std::vector<AttributeRecord> all(style.begin(), style.end());
  all.insert(all.end(), attributes);
  item.SetOwnerData(&owner_);
  item.ApplyAttributes(all);
  // Captures this, so an item must not report after the test object is gone.
  item.SetChangeCallback([this](ItemOwner*, ChangeEvent& event) {
    // Noted before the owner acts, so reports that the owner causes come after the one it reacted
    // to.
    reports_.push_back(Describe(event));
    if (on_report_) on_report_(event);
  });
  item.SetItemState(ItemState::Normal);
}

void ItemTest::Update(SetupItem& item, Payload content, ItemState state) {
  // Format and type go in ahead of the data, so that the value meets the limits it belongs to. The
  // payload was passed by value, so moving from it leaves the caller's own, such as a sample used
  // again and again, intact.
  item.SetAttachment(std::move(content.format));
  item.SetValueType(content.type);
  item.SetData(std::move(content.value));
  item.SetFocusable(true);
  item.SetItemState(state);
  item.RegisterFocus();
}

void ItemTest::ExpectPicture(const std::string& name, int width, int height) {
  Content().looks().SetBackgroundColour(theme::kPanel);
  ActiveDesktop().cursor().view().SetVisible(false);
  // Time has to pass after the two changes above, so that the screenshot shows a frame drawn with
  // them.
  RunFor(200);
  EXPECT_TRUE(MatchesReference(*Crop(*Screenshot(), {0, 0, width, height}), name));
}

OptionList ItemTest::NumberedOptions(int count) {
  OptionList options;
  // Names count from 1 but values from 0: the option with index 2 reads "Option 3". A count of 0
  // gives an empty list.
  for (int number = 1; number <= count; ++number) {
    options.entries.push_back(FormatWideString(u"Option %d", number));
  }
  return options;
}

}  // namespace ui
