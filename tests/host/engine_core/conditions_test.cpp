#include "engine/core/conditions/conditions.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/engine_state.h"
#include "engine/core/saving/save.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/current_values.h"
#include "forms/every_kind.h"
#include "forms/expression_cases.h"
#include "forms/interactive.h"
#include "tests/host/engine_core/forms_fixture.h"

namespace engine {
namespace {

namespace cases = forms::expression_cases;
namespace demo = forms::interactive;
using enum ConditionState;

class ExpressionTest : public FormsTest {
 protected:
  void SetUp() override {
    ASSERT_OK(PrepareSetupData());
    for (const auto& [field, value] : {std::pair(offsetof(cases::ValuesStore, seven), 0x0707),
                                       std::pair(offsetof(cases::ValuesStore, large), 0x1234)}) {
      ASSERT_OK(SetVariableValue(Row("Seven").variable, field, AsBytes(uint16_t(value))));
    }
  }

  void ExpectTexts(efi::FormId form, ConditionState state) {
    for (const Control* control : PageOf(driver_, form).controls) {
      if (control->kind != ControlKind::Text) continue;
      EXPECT_EQ(EvaluateControlCondition(*control), state) << PromptOf(*control);
    }
  }

  FormsDriver other_{forms::every_kind::kPackage, forms::every_kind::kStringPackage};
  FormsDriver driver_{cases::kPackage, cases::kStringPackage};
};

TEST_F(ExpressionTest, EveryOperatorGivesItsResultWithoutAddingStrings) {
  const size_t strings = hii().StringCount();
  ExpectTexts(cases::form::kTrue, Suppressed);
  ExpectTexts(cases::form::kFalse, Normal);
  ExpectTexts(cases::form::kError, Normal);
  EXPECT_EQ(hii().StringCount(), strings);
}

TEST_F(ExpressionTest, ReadAndWriteExpressionsRunWhenAControlIsShown) {
  ASSERT_OK(Edit(Row("Source"), 41));
  ASSERT_OK(Edit(Row("Kept"), 9));
  for (const Control* control : PageOf(driver_, cases::form::kReadAndWrite).controls) {
    EvaluateControlCondition(*control);
  }
  EXPECT_EQ(ValueOf(Row("Sum")), 13u);
  EXPECT_EQ(ValueOf(Row("Mapped")), 70u);
  EXPECT_EQ(ValueOf(Row("Chosen")), 11u);
  EXPECT_EQ(ValueOf(Row("Mirror")), 42u);
  EXPECT_EQ(ValueOf(Row("Kept")), 9u);
}

class ConditionTest : public FormsTest {
 protected:
  void SetUp() override {
    UseStaticFormsets({demo::kPackage});
    ASSERT_OK(PrepareSetupData());
  }

  static ConditionState StateOf(std::string_view prompt) {
    return EvaluateControlCondition(Row(prompt));
  }

  FormsDriver driver_{demo::kPackage, demo::kStringPackage, AsBytes(demo::DemoStore{})};
};

TEST_F(ConditionTest, OneCheckboxHidesOneRowAndGreysAnother) {
  EXPECT_EQ(std::tuple(StateOf("Hidden"), StateOf("Greyed")), std::tuple(Normal, Normal));
  ASSERT_OK(Edit(Row("Switch"), 1));
  EXPECT_EQ(std::tuple(StateOf("Hidden"), StateOf("Greyed")), std::tuple(Suppressed, GrayedOut));

  EXPECT_EQ(std::tuple(StateOf("Nested"), StateOf("Level")), std::tuple(GrayedOut, Normal));
  ASSERT_OK(Edit(Row("Other"), 1));
  EXPECT_EQ(std::tuple(StateOf("Nested"), StateOf("Level")), std::tuple(Suppressed, Suppressed));
  EXPECT_EQ(StateOf("Inside an error"), Normal);
}

TEST_F(ConditionTest, AccessBitsReplaceTheConditions) {
  TheEngineState().GrantAccess(AccessLevel::User);
  EXPECT_EQ(std::tuple(StateOf("Guarded"), StateOf("Secret")), std::tuple(GrayedOut, Suppressed));
  TheEngineState().GrantAccess(AccessLevel::Administrator);
  ASSERT_OK(Edit(Row("Switch"), 1));
  EXPECT_EQ(std::tuple(StateOf("Guarded"), StateOf("Secret")), std::tuple(Normal, Normal));
}

TEST_F(ConditionTest, AFailedCheckShowsItsMessageAndStopsTheSave) {
  for (uint64_t level : {13, 101}) {
    ASSERT_OK(Edit(Row("Level"), level));
    EXPECT_EQ(SaveAllVariables(), Status::Aborted);
  }
  ASSERT_OK(Edit(Row("Level"), 50));
  ASSERT_OK(SetControlText(Row("Owner"), u"root"));
  EXPECT_EQ(SaveAllVariables(), Status::Aborted);
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"Submit error: Unlucky", "Inconsistency error: Too high",
                                      "Inconsistency error: Reserved"}));
  EXPECT_TRUE(driver_.routed.empty());

  ASSERT_OK(SetControlText(Row("Owner"), u""));
  EXPECT_OK(SaveAllVariables());
  EXPECT_EQ(driver_.store[offsetof(demo::DemoStore, level)], 50);
}

TEST_F(ConditionTest, TestsOfSpecialVariablesHandControlsToTheEngine) {
  EXPECT_FALSE(GetConditionQuestionId(Row("Hidden")));
  const std::optional<SpecialTest> exit = GetConditionQuestionId(Row("Exit item"));
  ASSERT_TRUE(exit);
  EXPECT_EQ(std::tuple(exit->value, exit->special->kind), std::tuple(9, SpecialKind::ExitAction));

  Control copy = Row("Repeated");
  const std::optional<SpecialTest> repeated = GetConditionQuestionId(copy);
  ASSERT_TRUE(repeated && repeated->IsRepeated());
  EXPECT_EQ(repeated->variable, variable::kBootManager);

  // A copy outlives the pages, and the one past the last entry is suppressed.
  ASSERT_OK(SetVariableValue(variable::kBootManager, 0, AsBytes(uint16_t{2})));
  ASSERT_OK(BuildDynamicPages());
  copy.repeat_entry = 1;
  EXPECT_EQ(GetConditionQuestionId(copy)->value, 1);
  EXPECT_EQ(EvaluateControlCondition(copy), Normal);
  copy.repeat_entry = 2;
  EXPECT_EQ(EvaluateControlCondition(copy), Suppressed);
}

}  // namespace
}  // namespace engine
