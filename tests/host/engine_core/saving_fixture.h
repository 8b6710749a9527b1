#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/languages.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/current_values.h"
#include "forms/saved_board.h"
#include "forms/saved_demo.h"
#include "platform/variables/page_variables.h"
#include "tests/host/engine_core/forms_fixture.h"

// A board formset with a stored `Setup`, and a driver with a buffer store. Setup is not entered.
class SavingTest : public FormsTest {
 protected:
  using DemoStore = forms::saved_demo::DemoStore;

  SavingTest() {
    IgnoreStatus(WriteVariable(page_variable::kPlatformLangCodes, kVolatileRuntimeVariable,
                               AsBytes("en-US;zh-CHT;fr-FR")),
                 "the test judges the step by what follows");
    IgnoreStatus(
        WriteVariable(page_variable::kPlatformLang, kStoredRuntimeVariable, AsBytes("zh-CHT")),
        "the test judges the step by what follows");
    IgnoreStatus(WriteVariable(IdOf<SetupVariable>(), kStoredRuntimeVariable,
                               AsBytes(SetupVariable{.core_ratio = 40, .alarm_minute = 15})),
                 "the test judges the step by what follows");
    engine::SetCurrentLanguage("en-US");
    UseStaticFormsets({forms::saved_board::kPackage});
  }

  static void EnterSetup() { ASSERT_OK(engine::PrepareSetupData()); }
  static SetupVariable StoredSetup() { return *ReadVariable<SetupVariable>(IdOf<SetupVariable>()); }

  void Listen(const Guid& signal, std::function<void()> notify) {
    listeners_.push_back(*Event::OnProtocol(signal, std::move(notify)));
  }

  FormsDriver board_{forms::saved_board::kPackage, forms::saved_board::kStringPackage};
  FormsDriver demo_{forms::saved_demo::kPackage, forms::saved_demo::kStringPackage,
                    AsBytes(DemoStore{.level = 9, .day = {0xEA, 0x07, 7, 40}})};

 private:
  std::vector<Event> listeners_;
};
