#include "platform/variables.h"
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

}  // namespace
