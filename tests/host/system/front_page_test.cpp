/*
 * Walks through the front page and what its panels open: setup, the shell, the boot order page,
 * the BBS menu and the boot itself. Each test reaches the page by leaving setup, acts by click,
 * key or drag, and then looks at the screen, the stored orders or the list of booted systems.
 * Panel order and boot order are stored at different moments: the first with a save in setup, the
 * second when its own page is confirmed.
 */
#include "setup/front_page/front_page.h"

#include "engine/boot/options/order_variables.h"
#include "tests/host/system/setup_fixture.h"

namespace {

using boot::Order;

class FrontPageTest : public SetupTest {
 protected:
  // Gives every test a second boot option, which the order tests need for their swap. The reboot
  // lets the firmware find the drive.
  FrontPageTest() {
    AddBootDrive(fake::Drive::Bus::Usb, u"STICK");
    Reboot();
  }

  void OpenFrontPage() {
    EnterSetup();
    Press(Key::Escape, Key::Enter);
    WaitFor(u"Start");
  }

  // A text that is not on screen makes value() throw, so the test fails here and no pointer action
  // goes to a made-up place.
  static gfx::Point Where(TextView text) { return ui::FindText(text).value().bounds.Centre(); }
  static Order StoredBootOrder() { return boot::StoredOrder(boot::kBootKind); }
  // The number must belong to an existing boot option, as the result is dereferenced unchecked.
  static Text NameOf(uint16_t number) { return boot::FindBootOption(number)->description; }
};

TEST_F(FrontPageTest, PanelsLeadBackIntoSetupToTheShellAndOnToTheBoot) {
  int shell_runs = 0;
  AddDrive(fake::Drive::Bus::Usb).AddFile(u"\\shell.efi", images().MakeExecutable([&](efi::Handle) {
    ++shell_runs;
    return Status::Success;
  }));
  OpenFrontPage();
  Screenshot("front_page");
  ClickText(u"UEFI Shell");
  EXPECT_EQ(shell_runs, 1);

  ClickText(u"Setup");
  WaitFor(u"Hardware Monitor");
  Press(Key::Escape, Key::Enter);
  ClickText(u"Continue");
  ASSERT_TRUE(RunUntil([&] { return !booted_.empty(); }));
  EXPECT_EQ(booted_[0], u"DISK");
}

TEST_F(FrontPageTest, DraggedPanelsKeepTheirPlacesAfterASave) {
  OpenFrontPage();
  // Both ends use the same height, so the panel moves only sideways. Setup is panel 5 and goes
  // from first to third place: 5, 6, 7, 8, 9 becomes 6, 7, 5, 8, 9. The drag alone stores nothing.
  Drag(Where(u"Setup").x, Where(u"Setup").y, Where(u"UEFI Shell").x, Where(u"Setup").y);
  EXPECT_FALSE(ReadVariableAlloc(setup::kPanelOrder));
  ClickText(u"Setup");
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(ReadArray<uint16_t>(variables().Value(u"FPLayoutOrder")), (Order{6, 7, 5, 8, 9}));

  Reboot();
  OpenFrontPage();
  EXPECT_EQ(FocusedText(), u"Continue");
  Press(Key::Right, Key::Right);
  EXPECT_EQ(FocusedText(), u"Setup");
}

// What names a panel keeps its place; the panels it leaves out follow in the table's order.
TEST_F(FrontPageTest, ADamagedPanelOrderKeepsWhatIsWhole) {
  // Each stored order ends in half an entry.
  const struct {
    Order stored;
    Order shown;
  } cases[] = {
      {{9, 8}, {9, 8, 5, 6, 7}},
      {{9, 9, 7, 6, 5}, {9, 7, 6, 5, 8}},
      {{0, 8, 7, 0x605, 6}, {8, 7, 6, 5, 9}},
  };
  // In the second case the repeated 9 counts once and the missing 8 goes to the end. In the third,
  // 0 and 0x605 name no panel; reading just the low byte of 0x605 would put 5 before 6.
  for (const auto& [stored, shown] : cases) {
    ByteVector bytes = ToVector(ElementBytes(stored));
    bytes.push_back(9);
    IgnoreStatus(WriteVariable(setup::kPanelOrder, kStoredRuntimeVariable, bytes),
                 "the test judges the step by what follows");
    OpenFrontPage();
    ClickText(u"Setup");
    Press(Key::F10, Key::Enter);
    ASSERT_TRUE(RunToReset());
    EXPECT_EQ(ReadArray<uint16_t>(variables().Value(u"FPLayoutOrder")), shown);
    Reboot();
  }
}

TEST_F(FrontPageTest, TheBootOrderPageWritesOnOkAndTheNextSaveKeepsIt) {
  OpenFrontPage();
  const Order before = StoredBootOrder();
  Order after = before;
  std::swap(after[0], after[1]);
  ClickText(u"Boot Order");
  // Dragging the second entry straight up onto the first swaps the two, which is what `after`
  // holds.
  const gfx::Point second = Where(NameOf(before[1]));
  Drag(second.x, second.y, second.x, Where(NameOf(before[0])).y);
  Screenshot("boot_order");

  Press(Key::Escape);
  EXPECT_TRUE(Shows(u"Save configuration and exit?"));
  ClickText(u"Cancel");
  // Cancel stays on the page with the moved entries and writes nothing, so the next Escape asks
  // again and Enter then stores them without a reset.
  EXPECT_EQ(StoredBootOrder(), before);
  Press(Key::Escape, Key::Enter);
  EXPECT_EQ(StoredBootOrder(), after);

  ClickText(u"Setup");
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  EXPECT_EQ(StoredBootOrder(), after);
}

TEST_F(FrontPageTest, TheBootOrderPageLeavesWithoutAQuestionWhenNothingMoved) {
  OpenFrontPage();
  const Order before = StoredBootOrder();
  for (const bool by_pointer : {false, true}) {
    ClickText(u"Boot Order");
    WaitFor(NameOf(before[0]));
    if (by_pointer) {
      // The back arrow stands left of the title.
      const gfx::Rect title = ui::FindText(u"Boot").value().bounds;
      Click(title.left - 40, title.Centre().y);
    } else {
      Press(Key::Escape);
    }
    EXPECT_FALSE(Shows(u"Save configuration and exit?")) << by_pointer;
    EXPECT_TRUE(Shows(u"Start")) << by_pointer;
  }
  EXPECT_EQ(StoredBootOrder(), before);
}

TEST_F(FrontPageTest, TheBbsMenuBootsTheChosenDevice) {
  OpenFrontPage();
  ClickText(u"BBS Menu");
  Screenshot("bbs_menu");
  Press(Key::Escape, Key::Enter);
  EXPECT_TRUE(Shows(u"Start"));
  Press(Key::Enter, Key::Down, Key::Enter);
  EXPECT_EQ(booted_, std::vector<Text>{u"STICK"});
}

TEST_F(FrontPageTest, AStartThatFailsIsReportedAndTheUserStaysWhereTheyWere) {
  const auto failing = [this](Status status) {
    return images().MakeExecutable([status](efi::Handle) { return status; });
  };
  AddDrive(fake::Drive::Bus::Usb).AddFile(u"\\shell.efi", failing(Status::InvalidParameter));
  AddDrive(fake::Drive::Bus::Sata, u"BROKEN")
      .AddFile(kDefaultBootFile, failing(Status::Unsupported));
  Reboot();
  OpenFrontPage();
  ClickText(u"UEFI Shell");
  WaitFor(u"The EFI shell was not found, or Secure Boot prevents launching it.");
  Press(Key::Enter);
  WaitFor(u"Start");

  ClickText(u"BBS Menu");
  // Two steps down reach the third entry, the drive whose boot file returns an error. Had either
  // of the first two been started instead, booted_ would not be empty.
  Press(Key::Down, Key::Down, Key::Enter);
  WaitFor(u"The boot device could not be started.");
  Press(Key::Enter);
  WaitFor(u"BBS Menu");
  EXPECT_TRUE(booted_.empty());
}

}  // namespace
