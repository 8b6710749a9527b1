#include "engine/core/saving/save.h"

#include "engine/core/ports/text_ui_port.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/settings_snapshot.h"
#include "forms/every_kind.h"
#include "platform/formats/nvar_store.h"
#include "platform/protocols/setup_signals.h"
#include "strings/engine.h"
#include "tests/host/engine_core/saving_fixture.h"
#include "tests/host/platform/nvar_records.h"

namespace engine {
namespace {

constexpr uint16_t kFrench = 2;

struct Answer : TextUiPort {
  explicit Answer(bool yes) : yes(yes) { ConnectPort<TextUiPort>(*this); }
  bool Confirm(const Query&) override { return yes; }
  bool yes;
};

TEST_F(SavingTest, ADriverHearsOfAnEditOnlyAtTheSaveAndBetweenItsSignals) {
  EnterSetup();
  std::vector<size_t> routed_at_signal;
  Listen(setup_signal::kBeforeSave, [&] { routed_at_signal.push_back(demo_.routed.size()); });
  Listen(setup_signal::kAfterSave, [&] { routed_at_signal.push_back(demo_.routed.size()); });
  EXPECT_EQ(ValueOf(Row("Level")), 9u);
  ASSERT_OK(Edit(Row("Level"), 0x1234));
  EXPECT_TRUE(TheEngineState().settings_changed);

  Answer answer(false);
  EXPECT_FALSE(SaveAndRequestReset());
  EXPECT_TRUE(routed_at_signal.empty());

  // A rule that forbids saving stops the save before anything is told or written.
  answer.yes = true;
  ASSERT_OK(Edit(Row("Apart"), 13));
  const auto before = variables().NonVolatile();
  EXPECT_FALSE(SaveAndRequestReset());
  EXPECT_EQ(SaveAllVariables(), Status::Aborted);
  EXPECT_TRUE(routed_at_signal.empty());
  EXPECT_EQ(variables().NonVolatile(), before);
  EXPECT_FALSE(TheEngineState().ResetRequested());
  ASSERT_OK(Edit(Row("Apart"), 0));

  EXPECT_TRUE(SaveAndRequestReset());
  EXPECT_EQ(routed_at_signal, std::vector<size_t>({0, 1}));
  EXPECT_EQ(Narrow(demo_.routed.at(0)),
            "GUID=115c0a0e0f6b524e9d6a3a1f27b8c4d0&NAME=00440065006d006f"
            "&PATH=01041400115c0a0e0f6b524e9d6a3a1f27b8c4d07fff0400"
            "&OFFSET=0&WIDTH=b&VALUE=000000280707EA00001234");

  // What was saved with a reset needs it still, whatever is discarded afterwards.
  EXPECT_TRUE(DiscardAndExit());
  EXPECT_TRUE(TheEngineState().ResetRequested());
  EXPECT_EQ(ValueOf(Row("Level")), 0x1234u);
}

// The board's own records are brought to the size that their forms declare; another driver's
// record is saved at the size it was stored with, which may hold more than its form shows.
TEST_F(SavingTest, ADriversRecordOfAnotherSizeKeepsItsSize) {
  const VariableId kept{u"Kept", Guid{"11111111-2222-3333-4444-555555555503"}};
  const uint8_t longer[] = {1, 0, 0, 0, 0xAA, 0xBB};
  ASSERT_EQ(WriteVariable(kept, kStoredBootVariable, longer), Status::Success);
  const FormsDriver other(forms::every_kind::kPackage, forms::every_kind::kStringPackage);
  EnterSetup();
  EXPECT_EQ(ValueOf(Row("Number")), 1u);
  ASSERT_OK(Edit(Row("Number"), 9));
  ASSERT_OK(SaveAllVariables());
  EXPECT_EQ(variables().Value(u"Kept"), ByteVector({9, 0, 0, 0, 0xAA, 0xBB}));
  EXPECT_FALSE(TheEngineState().settings_repaired);
}

TEST_F(SavingTest, ARefusedWriteIsReportedOnlyWhenItLosesAnEdit) {
  EnterSetup();
  variables().on_write = [](TextView name) {
    return name == u"Setup" ? Status::WriteProtected : Status::Success;
  };
  EXPECT_OK(SaveAllVariables());
  EXPECT_TRUE(Boxes().empty());

  ASSERT_OK(Edit(Row("Ratio"), 50));
  ASSERT_OK(Edit(Row("Inner"), 6));
  EXPECT_EQ(SaveAllVariables(), Status::WriteProtected);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Save Failed: Some settings could not be saved."});
  EXPECT_EQ(ValueOf(Row("Ratio")), 50u);
  EXPECT_EQ(demo_.store[offsetof(DemoStore, inner)], 6);
}

TEST_F(SavingTest, TheLanguageIsStoredAtOnceAndADiscardPutsItBack) {
  EnterSetup();
  const auto before = variables().NonVolatile();
  int discards = 0;
  Listen(setup_signal::kAfterDiscard, [&] { ++discards; });

  EXPECT_EQ(ValueOf(Row("Language")), 1u);
  EXPECT_EQ(Edit(Row("Language"), 3), Status::InvalidParameter);
  ASSERT_OK(Edit(Row("Language"), kFrench));
  EXPECT_EQ(variables().Value(u"PlatformLang"), ToVector(AsBytes("fr-FR")));
  ASSERT_OK(Edit(Row("Ratio"), 50));
  TheEngineState().RequestReset();

  DiscardChanges();
  EXPECT_EQ(variables().NonVolatile(), before);
  EXPECT_EQ(ValueOf(Row("Ratio")), 40u);
  EXPECT_EQ(GetText(strings::Enabled), u"開啟");
  EXPECT_EQ(discards, 1);
  EXPECT_FALSE(TheEngineState().ResetRequested());

  // A language that was saved is no longer a change to discard.
  ASSERT_OK(Edit(Row("Language"), kFrench));
  ASSERT_OK(SaveAllVariables());
  DiscardChanges();
  EXPECT_EQ(GetPlatformLanguage(), "fr-FR");
}

TEST_F(SavingTest, DefaultsComeFromTheStoreImageAndSpareLanguagePasswordsAndStorage) {
  std::vector<ByteVector> versions;
  for (const uint8_t ratio : {31, 32, 33}) {
    versions.push_back(ToVector(AsBytes(
        SetupVariable{.core_ratio = ratio, .alarm_hour = 3, .display_priority = {3, 1, 2}})));
  }
  ByteWriter image;
  image.Append(nvar::Chain("Setup", SetupVariable::kGuid, versions))
      .Append(nvar::Chain("ZELKVOSetup", PasswordRecord::kGuid, {ByteVector(81, 1)}));
  IgnoreStatus(WriteVariable(kStandardStore, kVolatileBootVariable, image.bytes()),
               "the test judges the step by what follows");
  board_.on_callback = [](const FormsDriver::Call& call) {
    if (call.action != efi::BrowserAction::DefaultStandard) return Status::Unsupported;
    call.value[0] = TheEngineState().loading_defaults ? 11 : 0;
    return Status::Success;
  };
  EnterSetup();
  ASSERT_OK(Edit(Row("Language"), kFrench));
  ASSERT_OK(SetControlText(Row("Password"), u"new"));
  const auto before = variables().NonVolatile();
  int signals = 0;
  Listen(setup_signal::kDefaultsLoaded, [&] { ++signals; });

  LoadDefaultValues(StandardDefaults(), nullptr);
  EXPECT_EQ(ValueOf(Row("Ratio")), 33u);
  EXPECT_EQ(ValueOf(Row("Displays")), 0x020103u);
  EXPECT_EQ(ValueOf(Row("Logo")), 1u);
  EXPECT_EQ(ValueOf(Row("Level")), 5u) << "a store without an image takes the form's default";
  EXPECT_EQ(ValueOf(Row("Hour")), 11u) << "the driver's own default wins";
  EXPECT_EQ(ValueOf(Row("Minute")), 15u);
  EXPECT_EQ(ValueOf(Row("Language")), kFrench);
  EXPECT_EQ(*GetControlText(Row("Password")), u"new");
  EXPECT_EQ(variables().NonVolatile(), before);
  EXPECT_EQ(signals, 1);
  EXPECT_TRUE(TheEngineState().ResetRequested());

  ASSERT_OK(SaveAllVariables());
  EXPECT_EQ(StoredSetup().core_ratio, 33);
  EXPECT_EQ(*ReadVariable<uint16_t>(page_variable::kSavedSettingsMarker), 1);
}

TEST_F(SavingTest, ASnapshotBringsBackWhatStillFitsAndSurvivesDamage) {
  EnterSetup();
  ASSERT_OK(Edit(Row("Ratio"), 50));
  ASSERT_OK(Edit(Row("Inner"), 6));
  ASSERT_OK(BuildSettingsSnapshot());
  const ByteVector snapshot = variables().Value(u"UserDefaults");
  EXPECT_EQ(ParseSettingsSnapshot(snapshot).size(), Data().variables().size() - 6);

  DiscardChanges();
  IgnoreStatus(CurrentValues().Write(Row("Inner").variable, sizeof(DemoStore), ByteVector{0}),
               "the test judges the step by what follows");
  ApplySettingsSnapshot();
  EXPECT_EQ(ValueOf(Row("Ratio")), 50u);
  EXPECT_EQ(ValueOf(Row("Inner")), 0u) << "its variable has grown since";

  DiscardChanges();
  CurrentValues().Set(variable::kSettingsSnapshot, Bytes(snapshot).first(300));
  ApplySettingsSnapshot();
  EXPECT_EQ(ValueOf(Row("Ratio")), 40u);

  // One that cannot be stored must not make every later save fail.
  DiscardChanges();
  variables().on_write = [](TextView) { return Status::OutOfResources; };
  EXPECT_EQ(BuildSettingsSnapshot(), Status::OutOfResources);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(SameBytes(CurrentValues().Get(variable::kSettingsSnapshot), snapshot));
}

}  // namespace
}  // namespace engine
