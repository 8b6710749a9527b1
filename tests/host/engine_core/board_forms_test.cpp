#include "board/forms/factory_settings.h"
#include "board/forms/setup_forms.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/saving/save.h"
#include "engine/core/services/setup_services.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "platform/protocols/board_sensors.h"
#include "platform/services.h"
#include "platform/variables/fan_settings.h"
#include "platform/variables/page_variables.h"
#include "tests/host/engine_core/forms_fixture.h"

namespace engine {
namespace {

// The reference board's forms and setup data, as the build made them.
class BoardFormsTest : public FormsTest {
 protected:
  BoardFormsTest() {
    flash().AddBuiltSections();
    board::InstallFactorySettings();
    IgnoreStatus(WriteVariable(GlobalVariable(u"PK"), kStoredRuntimeVariable, ByteVector{1}),
                 "the test judges the step by what follows");
    EXPECT_OK(board::BoardForms().Install());
    EXPECT_OK(LoadSetupData(ImageHandle()));
    EXPECT_OK(PrepareSetupData());
    InstallSetupServices();
  }

  static bool HoldsAnAllowedValue(const Control& control) {
    const uint64_t value = ValueOf(control);
    if (control.kind == ControlKind::Numeric) {
      return NumberDisplayOf(control.opcode) == NumberDisplay::SignedDecimal ||
             (value >= GetQuestionMinimum(control.opcode) &&
              value <= GetQuestionMaximum(control.opcode));
    }
    const auto options = GetQuestionOptions(control).options;
    return std::any_of(options.begin(), options.end(),
                       [&](const QuestionOption& option) { return option.value == value; });
  }
};

TEST_F(BoardFormsTest, TheFactorySettingsAreValidAndEqualTheDefaults) {
  size_t settings = 0;
  for (const Page& page : Data().pages()) {
    for (const Control* control : page.controls) {
      const bool is_number = control->kind == ControlKind::OneOf ||
                             control->kind == ControlKind::Checkbox ||
                             control->kind == ControlKind::Numeric;
      if (!is_number || control->prompt == StringId::None || GetConditionQuestionId(*control))
        continue;
      EXPECT_TRUE(HoldsAnAllowedValue(*control)) << PromptOf(*control);
      ++settings;
    }
  }
  EXPECT_GT(settings, 100u);
  EXPECT_EQ(FindCached<FanPresets>()->standard[0].dc.duty[1], 151);

  const ByteVector shipped = variables().Value(u"Setup");
  const ByteVector fans = variables().Value(u"OviFan");
  ASSERT_OK(Edit(Row("SATA Mode"), 1));
  LoadDefaultValues(StandardDefaults(), nullptr);
  EXPECT_OK(SaveAllVariables());
  EXPECT_EQ(variables().Value(u"Setup"), shipped);
  EXPECT_EQ(variables().Value(u"OviFan"), fans);
}

TEST_F(BoardFormsTest, StoredSettingsOutliveTheNextStartOfTheBoard) {
  ASSERT_OK(Edit(Row("SATA Mode"), 1));
  ASSERT_OK(SaveAllVariables());
  board::InstallFactorySettings();
  EXPECT_EQ(variables().Value(u"Setup").at(249), 1);
}

TEST_F(BoardFormsTest, CallbacksShowReadingsAndChangeRelatedSettings) {
  EXPECT_EQ(GetText(Row("BIOS Version").handle, GetTextValue(Row("BIOS Version").opcode)).size(),
            4u);

  struct Sensors {
    static int32_t EFIAPI Read(Sensor sensor) { return sensor == Sensor::Rail12V ? 12036 : 0; }
  };
  const SensorProtocol sensors{Sensors::Read, Sensors::Read, Sensors::Read};
  ASSERT_OK(InstallProtocol(sensors));
  const Control& rail = Row("12 V Supply");
  ASSERT_OK(CallControlCallback(rail, CallbackRequest::Change));
  EXPECT_EQ(GetText(rail.handle, GetQuestionOptions(rail).options[0].text), u"12.036 V");

  ASSERT_OK(Edit(Row("Refresh Cycle (tRFC)"), 560));
  ASSERT_OK(CallControlCallback(Row("Set All Timings to Auto"), CallbackRequest::Change));
  EXPECT_EQ(ValueOf(Row("Refresh Cycle (tRFC)")), 0u);

  ASSERT_OK(Edit(Row("Power On by Keyboard"), 1));
  ASSERT_OK(Edit(Row("Lowest Standby Power"), 1));
  EXPECT_EQ(ValueOf(Row("Power On by Keyboard")), 0u);
  EXPECT_EQ(EvaluateControlCondition(Row("Power On by Keyboard")), ConditionState::GrayedOut);
}

TEST_F(BoardFormsTest, TheSecureBootPageMirrorsItsVariablesWithoutWritingThem) {
  EXPECT_EQ(FindCached<SecureVarPresent>()->pk, KeyDatabaseState::Custom);
  EXPECT_EQ(FindCached<SecureVarPresent>()->kek, KeyDatabaseState::Absent);
  const VariableId setup_mode = GlobalVariable(u"SetupMode");
  IgnoreStatus(WriteVariable(setup_mode, kVolatileRuntimeVariable, ByteVector{1}),
               "the test judges the step by what follows");
  DiscardChanges();
  EXPECT_EQ(ValueOf(Row("Open for New Keys")), 1u);

  ASSERT_OK(Edit(Row("Open for New Keys"), 0));
  EXPECT_OK(SaveAllVariables());
  EXPECT_EQ(*ReadVariable<uint8_t>(setup_mode), 1);
}

}  // namespace
}  // namespace engine
