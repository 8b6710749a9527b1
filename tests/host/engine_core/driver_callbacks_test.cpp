#include "engine/core/callbacks/driver_callbacks.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/services/setup_services.h"
#include "engine/core/shutdown.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/control_value.h"
#include "engine/core/values/password_value.h"
#include "forms/interactive.h"
#include "platform/byte_reader.h"
#include "platform/event.h"
#include "platform/protocols/setup_services.h"
#include "platform/services.h"
#include "tests/host/engine_core/forms_fixture.h"

namespace engine {
namespace {

namespace demo = forms::interactive;
using Action = efi::BrowserAction;
using Actions = std::vector<Action>;
using Call = FormsDriver::Call;
using testing::ElementsAre;
using testing::IsEmpty;

class CallbackTest : public FormsTest {
 protected:
  void SetUp() override { ASSERT_OK(PrepareSetupData()); }

  Actions TakeLevelActions() { return driver_.TakeActions(demo::question::kDemoLevel); }
  StringId StringOf(const Call& call) { return *ReadAt<StringId>(call.value); }

  FormsDriver driver_{demo::kPackage, demo::kStringPackage, AsBytes(demo::DemoStore{.level = 5})};
};

TEST_F(CallbackTest, TheDriverHearsOfEntryEditAndExit) {
  EXPECT_EQ(TakeLevelActions(), (Actions{Action::FormOpen, Action::Retrieve}));
  EXPECT_FALSE(TheEngineState().settings_changed);

  driver_.on_callback = [&](const Call& call) {
    EXPECT_EQ(call.type, efi::IfrType::Uint16);
    EXPECT_EQ(LoadUnsigned(call.value), call.action == Action::Changing ? 60u : 64u);
    EXPECT_EQ(ValueOf(Row("Level")), call.action == Action::Changing ? 5u : 64u);
    call.value[0] = 64;
    return Status::Success;
  };
  ASSERT_OK(Edit(Row("Level"), 60));
  EXPECT_EQ(TakeLevelActions(), (Actions{Action::Changing, Action::Changed}));

  driver_.on_callback = [](const Call&) { return Status::Success; };
  ShutdownSetupEngine();
  EXPECT_EQ(TakeLevelActions(), Actions{Action::FormClose});
}

TEST_F(CallbackTest, TheAnswerToChangingDecidesTheEdit) {
  const struct {
    Status answer;
    Status result;
    bool stands;
    Actions actions;
  } cases[] = {
      {Status::AccessDenied, Status::AccessDenied, false, {Action::Changing}},
      {Status::NotFound, Status::NotFound, true, {Action::Changing}},
      {Status::Unsupported, Status::Success, true, {Action::Changing, Action::Changed}},
  };
  TakeLevelActions();
  for (const auto& expected : cases) {
    SCOPED_TRACE(StatusName(expected.answer));
    const uint64_t before = ValueOf(Row("Level"));
    driver_.on_callback = [&](const Call&) { return expected.answer; };
    EXPECT_EQ(Edit(Row("Level"), before + 1), expected.result);
    EXPECT_EQ(ValueOf(Row("Level")), before + expected.stands);
    EXPECT_EQ(TakeLevelActions(), expected.actions);
  }
}

TEST_F(CallbackTest, OnlyActionsThatCarryAValueBringOneBack) {
  driver_.on_callback = [](const Call& call) {
    if (call.question == demo::question::kUnstored) call.value[0] = static_cast<int>(call.action);
    return Status::Success;
  };
  SendFormCallbackToAll(CallbackRequest::FormOpen);
  EXPECT_EQ(ValueOf(Row("Unstored")), 0u);
  SendFormCallbackToAll(CallbackRequest::Retrieve);
  EXPECT_EQ(ValueOf(Row("Unstored")), 2u);
}

TEST_F(CallbackTest, ListsActionsAndStringsArriveInTheirOwnTypes) {
  ASSERT_OK(SetControlValue(Row("Order"), AsBytes(0x01010202u)));
  ASSERT_OK(SetControlText(Row("Owner"), u"full"));
  std::vector<efi::IfrType> types;
  driver_.on_callback = [&](const Call& call) {
    if (call.action != Action::Changing) return Status::Success;
    types.push_back(call.type);
    if (call.type == efi::IfrType::Buffer) {
      EXPECT_EQ(LoadUnsigned(call.value), 0x01010202u);
      return Status::Success;
    }
    const bool is_string = call.type == efi::IfrType::String;
    EXPECT_EQ(GetText(driver_.handle(), StringOf(call)), is_string ? u"full" : u"Configuration");
    if (is_string) SetHiiStringAllLanguages(driver_.handle(), StringOf(call), u"much too long");
    return Status::Success;
  };
  for (const char* prompt : {"Owner", "Order", "Go"}) {
    EXPECT_OK(CallControlCallback(Row(prompt), CallbackRequest::Change));
  }
  EXPECT_EQ(types, (std::vector{efi::IfrType::String, efi::IfrType::Buffer, efi::IfrType::Other}));
  EXPECT_EQ(*GetControlText(Row("Owner")), u"much");
}

TEST_F(CallbackTest, ADriverMayAskWhichStepKeyCommittedTheChange) {
  InstallSetupServices();
  const auto* services = LocateProtocol<SetupServicesProtocol>();
  ASSERT_TRUE(services);
  std::vector<uint64_t> flags;
  driver_.on_callback = [&](const Call&) {
    flags.push_back(services->GetEditFieldKeyFlags());
    return Status::Success;
  };
  for (ActionKind key : {ActionKind::Plus, ActionKind::Minus, ActionKind::Select}) {
    EXPECT_OK(CallControlCallback(Row("Owner"), CallbackRequest::Change, key));
  }
  EXPECT_THAT(flags, testing::ElementsAre(1, 1, 2, 2, 0, 0)) << "changing, then changed";
  EXPECT_EQ(services->GetEditFieldKeyFlags(), 0u) << "outside the call";
}

TEST_F(CallbackTest, APasswordIsEncodedOnceAndLeavesNoTrace) {
  Hooks().encode_password.Assign({[](MutableBytes field) {
    for (uint8_t& byte : field) byte += 0x11;
  }});
  Text heard;
  driver_.on_callback = [&](const Call& call) {
    if (call.action == Action::Changing) heard = GetText(driver_.handle(), StringOf(call));
    return Status::Success;
  };
  ASSERT_OK(StorePassword(Row("Password"), u"HUNTER2"));
  EXPECT_EQ(heard, u"HUNTER2");

  const size_t strings = hii().StringCount();
  SendFormCallbackToAll(CallbackRequest::Retrieve);
  SendFormCallbackToAll(CallbackRequest::DefaultStandard);
  EXPECT_TRUE(CheckPassword(Row("Password"), u"HUNTER2"));
  EXPECT_FALSE(hii().AnyStringContains(u"HUNTER2"));
  EXPECT_EQ(hii().StringCount(), strings);
}

TEST_F(CallbackTest, AnActionRequestThatReloadsThePageWinsOverTheValue) {
  struct Screens : GraphicalSetupPort {
    Status HandleBrowserActionRequest(efi::BrowserActionRequest request) override {
      if (request == efi::BrowserActionRequest::FormDiscard) TheEngineState().MarkValuesReloaded();
      return Status::Success;
    }
  };
  ConnectPort<GraphicalSetupPort>(Singleton<Screens>());
  driver_.on_callback = [](const Call& call) {
    *call.request = efi::BrowserActionRequest::FormDiscard;
    return Status::Success;
  };
  ASSERT_OK(Edit(Row("Level"), 60));
  EXPECT_EQ(ValueOf(Row("Level")), 5u);
}

// A driver's timer may signal its group between the loop's SaveControlOldValue and its callback.
TEST_F(CallbackTest, ARefreshInTheMiddleOfAnEditLeavesTheEditItsOldValue) {
  constexpr Guid kGroup{"33333333-2222-3333-4444-555555555503"};
  driver_.TakeActions(demo::question::kGo);
  std::vector<uint64_t> cached_while_changing;
  driver_.on_callback = [&](const Call& call) {
    if (call.question == demo::question::kDemoLevel && call.action == Action::Changing) {
      cached_while_changing.push_back(ValueOf(Row("Level")));
    }
    return Status::Success;
  };
  SaveControlOldValue(&Row("Level"));
  ASSERT_OK(SetControlNumber(Row("Level"), 60));
  ASSERT_OK(SignalEventGroup(kGroup));
  ASSERT_OK(CallControlCallback(Row("Level"), CallbackRequest::Change));
  EXPECT_THAT(cached_while_changing, ElementsAre(5u)) << "the driver compares with the old value";
  EXPECT_EQ(ValueOf(Row("Level")), 60u);
  EXPECT_EQ(driver_.TakeActions(demo::question::kGo), (Actions{Action::Changing, Action::Changed}));
}

// The notification does the engine's part at once, and the screens hear of it from the loop.
TEST_F(CallbackTest, ARefreshGroupReloadsAtOnceAndTellsTheScreensFromTheLoop) {
  constexpr Guid kGroup{"33333333-2222-3333-4444-555555555503"};
  struct Screens : GraphicalSetupPort {
    Status HandleBrowserActionRequest(efi::BrowserActionRequest request) override {
      requests.push_back(request);
      return Status::Success;
    }
    void OnControlRefreshed(const Control&) override { ++refreshes; }
    std::vector<efi::BrowserActionRequest> requests;
    int refreshes = 0;
  };
  Screens& screens = Singleton<Screens>();
  ConnectPort<GraphicalSetupPort>(screens);
  driver_.on_callback = [](const Call& call) {
    if (call.action == Action::Changing) *call.request = efi::BrowserActionRequest::Submit;
    return Status::Success;
  };
  driver_.store[offsetof(demo::DemoStore, live)] = 77;
  driver_.TakeActions(demo::question::kGo);
  ASSERT_OK(SignalEventGroup(kGroup));
  ASSERT_OK(SignalEventGroup(kGroup));
  EXPECT_EQ(ValueOf(Row("Live")), 77u);
  EXPECT_EQ(driver_.TakeActions(demo::question::kGo),
            std::vector({Action::Changing, Action::Changed, Action::Changing, Action::Changed}));
  EXPECT_EQ(screens.refreshes, 0);
  EXPECT_THAT(screens.requests, IsEmpty());

  DeliverRefreshNotices();
  EXPECT_EQ(screens.refreshes, 2) << "each control once, however often it was reloaded";
  EXPECT_THAT(screens.requests, ElementsAre(efi::BrowserActionRequest::Submit));
  DeliverRefreshNotices();
  EXPECT_EQ(screens.refreshes, 2);

  ASSERT_OK(SignalEventGroup(kGroup));
  FreeDynamicPages();
  DeliverRefreshNotices();
  ASSERT_OK(SignalEventGroup(kGroup));
  DeliverRefreshNotices();
  EXPECT_EQ(screens.refreshes, 2) << "what was recorded for the pages goes with them";
}

}  // namespace
}  // namespace engine
