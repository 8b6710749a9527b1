#include "engine/core/values/control_value.h"

#include "engine/core/config/driver_storage.h"
#include "engine/core/values/page_values.h"
#include "engine/core/variables/variable_storage.h"
#include "tests/host/engine_core/saving_fixture.h"

namespace engine {
namespace {

using ValueTest = SavingTest;

TEST_F(ValueTest, ReadsEndInZerosWritesGrowAndCountersAreNoSettings) {
  CurrentValues().Set(variable::kDriverPrompts, ByteVector{1, 2, 3});
  uint32_t value = UINT32_MAX;
  ASSERT_OK(GetVariableValue(variable::kDriverPrompts, 1, AsMutableBytes(value)));
  EXPECT_EQ(value, 0x0302u);

  ASSERT_OK(SetVariableValue(variable::kDriverPrompts, 2, ByteVector{8, 9}));
  EXPECT_EQ(ToVector(CurrentValues().Get(variable::kDriverPrompts)), ByteVector({1, 2, 8, 9}));
  EXPECT_FALSE(TheEngineState().settings_changed);

  EXPECT_EQ(GetVariableValue(variable::kBootTimeout, 0, AsMutableBytes(value)),
            Status::InvalidParameter);
  EXPECT_EQ(SetVariableValue(kNoVariable, 0, AsBytes(value)), Status::InvalidParameter);
}

TEST_F(ValueTest, APageIsAppliedOrDroppedWithItsSubPagesAndNothingElse) {
  EnterSetup();
  const size_t page = PageOf(demo_, forms::saved_demo::form::kFirst).index;
  for (const char* row : {"Level", "Inner", "Apart"}) ASSERT_OK(Edit(Row(row), 1));
  ASSERT_OK(SavePageValues(page));
  EXPECT_EQ(demo_.routed.size(), 1u);
  EXPECT_EQ(ToVector(Bytes(demo_.store).first(4)), ByteVector({1, 0, 1, 0}));

  for (const char* row : {"Level", "Inner", "Apart"}) ASSERT_OK(Edit(Row(row), 2));
  ASSERT_OK(ReloadPageValues(page));
  EXPECT_EQ(ValueOf(Row("Inner")), 1u);
  EXPECT_EQ(ValueOf(Row("Apart")), 2u);

  variables().on_write = [](TextView name) {
    return name == u"Setup" ? Status::DeviceError : Status::Success;
  };
  EXPECT_EQ(SavePageValues(PageOf(board_, 1).index), Status::DeviceError);
}

TEST_F(ValueTest, AReloadTellsTheDriverOnlyOfAValueThatChanged) {
  EnterSetup();
  const Control& level = Row("Level");
  demo_.TakeActions(level.question_id);
  ASSERT_OK(ReloadControlValue(level));
  EXPECT_TRUE(demo_.TakeActions(level.question_id).empty());

  demo_.store[0] = 77;
  ASSERT_OK(ReloadControlValue(level));
  EXPECT_EQ(ValueOf(level), 77u);
  EXPECT_EQ(demo_.TakeActions(level.question_id), std::vector{efi::BrowserAction::Retrieve});
}

TEST_F(ValueTest, AFieldOutOfRangeKeepsItsStoredValueIfThatIsInRange) {
  EnterSetup();  // The stored date has month 7 and day 40.
  ASSERT_OK(SetDateTimeControlValue(Row("Day"), {.Year = 2030, .Month = 13, .Day = 32}));
  EXPECT_EQ(*GetDateTimeControlValue(Row("Day")), (efi::Time{.Year = 2030, .Month = 7, .Day = 1}));
  ASSERT_OK(SetDateTimeControlValue(Row("Alarm"), {.Hour = 24, .Minute = 59, .Second = 30}));
  EXPECT_EQ(*GetDateTimeControlValue(Row("Alarm")), (efi::Time{.Minute = 59, .Second = 30}));
}

TEST_F(ValueTest, AClockOrWakeUpValueGoesToTheFirmware) {
  EnterSetup();
  const efi::Time alarm{.Year = 2031, .Month = 5, .Day = 6, .Hour = 7, .Minute = 8, .Second = 9};
  ASSERT_OK(SetDateTimeControlValue(Row("Wake-up"), alarm));
  EXPECT_EQ(*GetDateTimeControlValue(Row("Wake-up")), alarm);

  ASSERT_OK(SetDateTimeControlValue(Row("Today"), {.Year = 2032, .Month = 2, .Day = 29}));
  const efi::Time today = *GetDateTimeControlValue(Row("Today"));
  EXPECT_EQ(std::tuple(today.Year, today.Month, today.Day), std::tuple(2032, 2, 29));
  EXPECT_OK(ReloadControlValue(Row("Today")));
}

TEST_F(ValueTest, ANameValueStoreIsWrittenByNameAndTheAdaptersStoreNever) {
  const VariableIndex name = Data().AddVariableRecord(
      {.name = u"Speed", .size = 2, .handle = demo_.handle(), .name_value = true});
  IgnoreStatus(RouteVariableConfig(name, ByteVector{0xEF, 0xBE}),
               "the test judges the step by what follows");
  EXPECT_TRUE(demo_.routed.at(0).ends_with(u"7fff0400&Speed=BEEF&"));

  const VariableIndex adapter =
      Data().AddVariableRecord({.guid = Guid{"A31ABB16-C627-475B-988E-7EE0776740F3"},
                                .name = u"UndiNVData",
                                .handle = demo_.handle()});
  EXPECT_OK(StoreVariable(adapter, ByteVector{1}));
  EXPECT_EQ(demo_.routed.size(), 1u);
}

}  // namespace
}  // namespace engine
