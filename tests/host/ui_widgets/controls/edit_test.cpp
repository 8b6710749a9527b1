/*
 * Types into a single edit field and checks what it shows, what it reports and which keyboard it
 * asks for. MakeField builds and focuses the field, Enter types and commits, and TakeOutcomes
 * returns the reports without the AboutToEdit notices. Screens is the host that the field turns to
 * for refusals and the soft keyboard.
 */
#include "tests/host/ui_widgets/item_fixture.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/controls/edit_item.h"
#include "ui/widgets/item_host_port.h"

namespace ui {
namespace {

using engine::NumberDisplay;

// Stands for the screens: counts the refusals, and keeps the keyboard that a field asks for.
struct Screens : ItemHostPort {
  void ShowForEdit(SoftKeyboardLayout wanted, View&) override { layout = wanted; }
  void HideSoftKeyboard() override { layout.reset(); }
  void ShowInvalidRange(ItemOwner*) override { ++refusals; }

  // Empty while no keyboard is wanted.
  std::optional<SoftKeyboardLayout> layout;
  // Tests compare this with fixed totals such as 2 and 0, so it has to start from zero in each.
  int refusals = 0;
};

class EditTest : public ItemTest {
 protected:
  // Passing {} drops CommitOnLeave, which the default sets.
  void MakeField(Payload content, Attributes attributes = {{Attribute::CommitOnLeave, true}}) {
    field_ = &Make<EditItem>(Content(), theme::kEditStyle, attributes);
    field_->view().SetWidth(200);
    Update(*field_, std::move(content));
    SetFocus(&field_->view());
    ConnectPort<ItemHostPort>(Singleton<Screens>());
  }

  Text Enter(TextView keys) {
    Type(keys);
    Press(Key::Enter);
    return Shown();
  }
  Text Shown() const { return field_->text_element().text(); }
  Reports TakeOutcomes() {
    Reports reports = TakeReports();
    std::erase(reports, "AboutToEdit");
    return reports;
  }

  EditItem* field_ = nullptr;
};

TEST_F(EditTest, ANumberIsSnappedSteppedOrRefused) {
  MakeField({ValueType::U8, 50, NumberFormat{{10, 200, 5}}});
  // The range is 10 to 200 in steps of 5, counted from 10: 23 falls between 20 and 25 and goes
  // down to 20.
  EXPECT_EQ(Enter(u"23"), u"20");
  EXPECT_EQ(TakeReports(), (Reports{"AboutToEdit", "AboutToEdit", "Select 20"}));

  EXPECT_EQ(Enter(u"9"), u"20");
  EXPECT_EQ(Enter(u"300"), u"20");  // Not 44.
  EXPECT_EQ(Singleton<Screens>().refusals, 2);
  EXPECT_EQ(TakeOutcomes(), Reports{});

  // The fourth digit is not taken, because 200 has only three.
  EXPECT_EQ(Enter(u"1955"), u"195");
  // The second + is already at 200: the value stays, but it is reported again.
  Type(u"++-");
  EXPECT_EQ(TakeOutcomes(), (Reports{"Select 195", "Select 200", "Select 200", "Select 195"}));
}

TEST_F(EditTest, EnterMayTakeMoreThanTheStepsReach) {
  MakeField({ValueType::U8, 22, NumberFormat{.range = {0, 23, 1}, .typed_range = {{0, 99, 1}}}});
  Type(u"++");
  EXPECT_EQ(Shown(), u"23");
  EXPECT_EQ(Enter(u"99"), u"99");
  EXPECT_EQ(Enter(u"100"), u"10");  // Two digits, as the widest range has.
  EXPECT_EQ(Singleton<Screens>().refusals, 0);
  EXPECT_EQ(TakeOutcomes(), (Reports{"Select 23", "Select 23", "Select 99", "Select 10"}));
}

TEST_F(EditTest, OnlyTheRangeLimitsASignedNumber) {
  // The bounds are unsigned 64-bit numbers, so a negative one is passed as its two's complement.
  MakeField({ValueType::I8, -100, NumberFormat{{static_cast<uint64_t>(-100), 100, 1}}});
  Type(u"+");
  EXPECT_EQ(Shown(), u"-99");
  EXPECT_EQ(Enter(u"7"), u"7");
  EXPECT_EQ(TakeOutcomes(), (Reports{"Select -99", "Select 7"}));
}

TEST_F(EditTest, HexadecimalIsFilteredAndExact) {
  MakeField({ValueType::U64, 0x1F, NumberFormat{{0, UINT64_MAX, 1}, NumberDisplay::Hexadecimal}});
  Type(u"G_");
  EXPECT_EQ(Shown(), u"1F");
  EXPECT_EQ(Enter(u"fFFFFFFFFFFFFFFb"), u"FFFFFFFFFFFFFFFB");
  // The report reads the same 64 bits as signed: 0xFFFFFFFFFFFFFFFB is 2^64 - 5, hence -5. No
  // digit may be lost on the way.
  EXPECT_EQ(TakeOutcomes(), Reports{"Select -5"});
}

TEST_F(EditTest, LeavingCommitsAnEditButNeverAnEmptyField) {
  MakeField({ValueType::U16, 7, NumberFormat{{0, 999, 1}}});
  Type(u"42");
  Click({700, 500});
  EXPECT_EQ(TakeOutcomes(), Reports{"Select 42"});

  Press(Key::Backspace, Key::Backspace);
  Click({700, 500});
  EXPECT_EQ(Shown(), u"42");
  // Each also accepts an empty list, so the field may repeat 42 or stay silent, but may report
  // nothing else.
  EXPECT_THAT(TakeOutcomes(), testing::Each("Select 42"));
}

TEST_F(EditTest, ATextKeepsWithinItsLengths) {
  MakeField({ValueType::Text, u"abc", TextLimits{2, 6}}, {});
  Press(Key::Backspace, Key::Backspace);
  // Only a is left, shorter than the minimum of 2, so the old text returns.
  EXPECT_EQ(Enter(u""), u"abc");
  Press(Key::Tab.With(efi::kLeftShift));
  // abc and the first three typed characters fill the limit of 6, and xyz is dropped. The + counts
  // as an ordinary character here.
  EXPECT_EQ(Enter(u" k+xyz"), u"abc k+");
  EXPECT_EQ(TakeOutcomes(), Reports{"Select abc k+"});
}

TEST_F(EditTest, TheEndOfALongTextStaysInSightWhileTyping) {
  MakeField({ValueType::Text, Text(60, u'w'), TextLimits{0, 100}}, {});
  Type(u"end");
  // Only the end is compared, as the field need not show all 63 characters; the report below must
  // hold them all.
  EXPECT_TRUE(Shown().ends_with(u"end"));
  EXPECT_FALSE(field_->text_element().IsTruncated());
  Press(Key::Enter);
  EXPECT_EQ(TakeOutcomes(), Reports{"Select " + std::string(60, 'w') + "end"});
}

TEST_F(EditTest, TheOwnerHearsWhichStepKeyCommittedAText) {
  MakeField({ValueType::Text, u"Auto", TextLimits{0, 8}});
  std::vector<engine::ActionKind> keys;
  // Set after MakeField, so reports from building and focusing the field are not recorded.
  on_report_ = [&](ChangeEvent& event) { keys.push_back(event.action); };
  Enter(u"+-");
  EXPECT_THAT(keys, testing::ElementsAre(engine::ActionKind::Plus, engine::ActionKind::Minus,
                                         engine::ActionKind::None));
}

TEST_F(EditTest, APasswordIsVettedByItsOwnerAndNeverShown) {
  MakeField({ValueType::Password, u"pw", TextLimits{0, 8}}, {{Attribute::ReportsPassword, true}});
  on_report_ = [](ChangeEvent& event) {
    // The owner turns a character down by overwriting it in the event: x is reported but does not
    // enter the password.
    if (event.character == u'x') event.character = ChangeEvent::kRefusedCharacter;
  };
  Press(Key::Backspace, Key::Backspace);
  FocusOrder().ReleaseFocus(field_->view());
  // Leaving with everything erased keeps the old password, so two stars show again.
  EXPECT_EQ(Shown(), u"**");

  SetFocus(&field_->view());
  // a, the space and the hyphen are added to pw, which makes five stars.
  EXPECT_EQ(Enter(u"ax -"), u"*****");
  EXPECT_EQ(TakeOutcomes(),
            (Reports{"Key", "Key", "Key a", "Key x", "Key  ", "Key -", "Select pwa -"}));
}

TEST_F(EditTest, AClickCallsUpTheKeyboardThatSuitsTheValue) {
  // A reference, so that it follows what the field asks for later on.
  const std::optional<SoftKeyboardLayout>& layout = Singleton<Screens>().layout;
  MakeField({ValueType::U8, 1, NumberFormat{{0, 9, 1}}});
  Click(field_->view());
  EXPECT_EQ(layout, SoftKeyboardLayout::Numeric);
  Press(Key::Enter);
  EXPECT_FALSE(layout);

  Update(*field_, {ValueType::U8, 1, NumberFormat{{0, 9, 1}, NumberDisplay::Hexadecimal}});
  Click(field_->view());
  // Hexadecimal needs letters, so the numeric layout would not do even for 0 to 9.
  EXPECT_EQ(layout, SoftKeyboardLayout::Text);
}

}  // namespace
}  // namespace ui
