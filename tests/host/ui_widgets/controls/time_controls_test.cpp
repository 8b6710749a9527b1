// The date and time pickers and the clock.
#include "tests/host/ui_widgets/item_fixture.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/controls/clock_item.h"
#include "ui/widgets/controls/spin_picker_item.h"

namespace ui {
namespace {

class PickerTest : public ItemTest {
 protected:
  // Takes the opening report out of the list, so a test that starts with Open sees only what its
  // own steps cause.
  template <typename Picker>
  void Open(ValueType type, const efi::Time& time) {
    picker_ = &Make<Picker>(Content(), theme::kPickerStyle);
    Update(*picker_, {type, time});
    SetFocus(&picker_->view());
    Press(Key::Enter);
    EXPECT_EQ(TakeReports(), Reports{"PickerOpened"});
  }

  // The key goes to the column that has the focus, while the index only picks the field to read:
  // 0, 1 and 2 are month, day and year in a date, hour, minute and second in a time. Callers move
  // to the column first.
  Text FieldAfter(Key key, size_t index) {
    Press(key);
    return picker_->column(index).field->text();
  }

  SpinPickerItem* picker_ = nullptr;
};

TEST_F(PickerTest, TheDateWrapsByTheCalendarAndLeavesTheTimeAlone) {
  Open<DatePickerItem>(ValueType::Date, {2000, 2, 28, 10, 20, 30});
  EXPECT_EQ(picker_->column(0).field->text(), u" 02 ") << "month first, as the value reads";
  Press(Key::Right);
  // 2000 is a leap year, so the day goes from 28 to 29 and then back to 01. The month is not
  // carried along, as the final report with 02 shows.
  EXPECT_EQ(FieldAfter(Key::Up, 1), u" 29 ");
  EXPECT_EQ(FieldAfter(Key::Up, 1), u" 01 ");
  // The columns wrap too: from the day, two steps left lead over the month to the year.
  Press(Key::Left, Key::Left);
  for (int year = 2000; year > 1990; --year) Press(Key::Down);
  // Ten steps down have led to 1990, the lowest year, so one more wraps to 2100, and a step up
  // returns.
  EXPECT_EQ(FieldAfter(Key::Down, 2), u"2100");
  EXPECT_EQ(FieldAfter(Key::Up, 2), u"1990");
  Press(Key::Right, Key::Right);
  // The day was left at 01, and one step down wraps to the last day of February 1990, a common
  // year with 28 days.
  EXPECT_EQ(FieldAfter(Key::Down, 1), u" 28 ");

  Press(Key::Enter);
  EXPECT_EQ(TakeReports(), (Reports{"Select 02/28/1990 10:20:30", "PickerClosed"}));
  EXPECT_TRUE(picker_->IsHot());
}

TEST_F(PickerTest, AFieldBeyondItsLimitsComesBackWithOneStep) {
  Open<DatePickerItem>(ValueType::Date, {1970, 1, 31});
  // Turns 31 January into 31 February and leaves the day as it is. The next step up on the day
  // gives 01, and on the year it goes from 1970 straight to the lowest allowed, 1990.
  Click(picker_->column(0).up->view());
  Press(Key::Right);
  EXPECT_EQ(FieldAfter(Key::Up, 1), u" 01 ");
  Press(Key::Right);
  EXPECT_EQ(FieldAfter(Key::Up, 2), u"1990");
}

TEST_F(PickerTest, TheTimeWrapsAndOnlySetReportsIt) {
  Open<TimePickerItem>(ValueType::Time, {2024, 3, 7, 23, 0, 59});
  // Hour 23 wraps up to 00 and minute 00 down to 59, neither touching its neighbour; the second
  // then wraps from 59 to 00.
  Press(Key::Up, Key::Right, Key::Down, Key::Right);
  EXPECT_EQ(FieldAfter(Key::Up, 2), u"00");
  Click(picker_->set_button().view());
  EXPECT_EQ(TakeReports(), (Reports{"Select 03/07/2024 00:59:00", "PickerClosed"}));

  Press(Key::Enter);
  Click(picker_->cancel_button().view());
  // Cancel sends a Select without a value, by which an owner can tell it from a choice. Escape and
  // a click elsewhere, tried below, close the picker with no Select.
  EXPECT_EQ(TakeReports(), (Reports{"PickerOpened", "Select", "PickerClosed"}));

  Press(Key::Enter, Key::Escape, Key::Enter);
  Click({700, 500});
  EXPECT_EQ(TakeReports(),
            (Reports{"PickerOpened", "PickerClosed", "PickerOpened", "PickerClosed"}));
}

TEST_F(PickerTest, APinnedPickerAtTheFootOfItsPageOpensUpwards) {
  auto& page = Make<SetupItem>(Content(), {}, {{Attribute::Width, 400}, {Attribute::Height, 300}});
  // Only 30 pixels are left between the row and the foot of the page at 300, so the open picker
  // has to end at that edge.
  auto& row = Make<SetupItem>(page.view(), {}, {{Attribute::Y, 270}});
  auto& picker = Make<TimePickerItem>(row.view(), theme::kPickerStyle, {{Attribute::Pinned, true}});
  Update(picker, {ValueType::Time, efi::Time{}});
  const gfx::Rect closed = picker.view().bounds();
  Click(picker.view());
  EXPECT_EQ(picker.view().bounds().bottom, 300);
  Click(picker.cancel_button().view());
  EXPECT_EQ(picker.view().bounds(), closed);
}

using ClockTest = ItemTest;

TEST_F(ClockTest, ItFollowsTheRealTimeClockAndRepaintsOnlyForAChange) {
  // Three seconds before midnight: after the 4 seconds of this test the clock stands at 00:00:01,
  // with date, weekday and time all changed.
  const efi::Time new_years_eve{2012, 12, 31, 23, 59, 57};
  ASSERT_EQ(machine.clock().SetTime(&new_years_eve), Status::Success);
  ClockItem& item = Make<ClockItem>(Content(), theme::kClockStyle);
  Draw();  // The first frame already shows the reading, before any tick of the timer.
  EXPECT_TRUE(IsTextShown(u"12/31/2012") && IsTextShown(u"23:59") && IsTextShown(u"Monday"));
  RunFor(500);
  // Forgets what was painted so far. The half second that follows changes none of the texts, so
  // nothing may reach the display.
  machine.display().writes.clear();
  RunFor(500);
  EXPECT_TRUE(machine.display().writes.empty());

  RunFor(3000);
  EXPECT_TRUE(IsTextShown(u"01/01/2013") && IsTextShown(u"00:00") && IsTextShown(u"Tuesday"));

  Click({160, 8});  // The edit button.
  Click(item.view());
  EXPECT_EQ(TakeReports(), (Reports{"Select", "Select"}));
}

}  // namespace
}  // namespace ui
