#include "platform/variables.h"
#include "tests/host/system/fault_rounds.h"
#include "tests/host/system/setup_fixture.h"

namespace {

using FailedWrites = SetupTest;

TEST_F(FailedWrites, WhicheverWriteOfASaveFailsTheSettingIsStoredOrTheUserIsTold) {
  const SetupVariable before = StoredSettings();
  for (int failing = 0;; ++failing) {
    StoreSettings(before);
    Reboot();
    EnterSetup();
    OpenPage({u"Tuning"});
    Activate(u"Core Performance Boost");
    const SetupVariable edited = EditedSettings();
    ASSERT_FALSE(SameBytes(AsBytes(edited), AsBytes(before)));

    int writes = 0;
    Text refused;
    variables().on_write = [&](TextView name) {
      if (writes++ != failing) return Status::Success;
      refused = name;
      return Status::DeviceError;
    };
    Press(Key::F10, Key::Enter);
    Settle();
    variables().on_write = {};

    SCOPED_TRACE(Narrow(refused));
    const bool lost = refused == SetupVariable::kName;
    EXPECT_TRUE(SameBytes(AsBytes(StoredSettings()), AsBytes(lost ? before : edited)));
    EXPECT_FALSE(lost && HasReset());
    EXPECT_TRUE(HasReset() || Shows(u"Some settings could not be saved."));
    if (refused.empty()) break;
  }
}

// Pictures, screens, pages and the save's own records: whichever large allocation fails, setup
// opens, or the machine goes on booting; and the setting is stored, or the user is told.
TEST_F(FailedWrites, WhicheverLargeAllocationFailsSetupOpensAndSavesOrTells) {
  const SetupVariable before = StoredSettings();
  for (FaultRounds rounds; rounds.Next();) {
    SCOPED_TRACE(rounds.Describe());
    StoreSettings(before);
    Reboot();
    PowerOn();
    rounds.Begin();
    Press(Key::Delete);
    // Without memory for the screen there is no setup to show.
    if (!RunUntil([] { return !ui::VisibleTexts().empty(); })) {
      rounds.End();
      EXPECT_TRUE(rounds.HasFailed() && !booted_.empty());
      EXPECT_TRUE(SameBytes(AsBytes(StoredSettings()), AsBytes(before)));
      continue;
    }
    Settle();
    // A formset that cannot be read is left out, with its pages.
    const bool editable = Shows(u"Tuning");
    if (editable) {
      OpenPage({u"Tuning"});
      Activate(u"Core Performance Boost");
    }
    const SetupVariable edited = EditedSettings();
    Press(Key::F10, Key::Enter);
    Settle();
    rounds.End();

    EXPECT_TRUE(editable || rounds.HasFailed());
    const bool saved = SameBytes(AsBytes(StoredSettings()), AsBytes(edited));
    EXPECT_TRUE(saved || SameBytes(AsBytes(StoredSettings()), AsBytes(before)));
    EXPECT_TRUE(saved || Shows(u"Some settings could not be saved.")) << "the user is not told";
    EXPECT_TRUE(saved || rounds.HasFailed());
  }
}

}  // namespace
