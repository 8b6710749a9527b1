#include "engine/core/browser/callback_context.h"
#include "engine/core/browser/form_browser.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/services/setup_services.h"
#include "engine/core/shutdown.h"
#include "platform/byte_reader.h"
#include "platform/pool.h"
#include "platform/protocols/setup_services.h"
#include "platform/services.h"
#include "tests/host/engine_core/saving_fixture.h"

namespace engine {
namespace {

class FormBrowserTest : public SavingTest, public GraphicalSetupPort {
 protected:
  FormBrowserTest() {
    EXPECT_OK(InstallFormBrowser(nullptr));
    ConnectPort<GraphicalSetupPort>(*this);
  }

  Status RunSetupLoop() override { return setup_loop_(); }

  static const efi::FormBrowser2Protocol* Browser() {
    return LocateProtocol<efi::FormBrowser2Protocol>();
  }
  static Status SendForm(std::vector<efi::HiiHandle> handles) {
    return Browser()->SendForm(Browser(), handles.data(), handles.size(), nullptr, 0, nullptr,
                               nullptr);
  }
  static Status Import(Text configuration, const Guid* guid = nullptr,
                       const char16_t* name = nullptr) {
    size_t size = 0;
    return Browser()->BrowserCallback(Browser(), &size, configuration.data(), false, guid, name);
  }

  std::function<Status()> setup_loop_;
};

TEST_F(FormBrowserTest, SendFormShowsOnlyTheGivenFormsetsAndRestoresTheCaller) {
  EXPECT_EQ(SendForm({}), Status::InvalidParameter);
  EXPECT_EQ(SendForm({TheEngineState().hii_handle()}), Status::NotFound);

  setup_loop_ = [&] {
    EXPECT_EQ(CurrentTpl(), efi::Tpl::Application);
    TheEngineState().EnterPhase(BootPhase::GraphicalSetup);
    EnterSetup();
    EXPECT_TRUE(Data().FindPageOfHandle(demo_.handle(), 1));
    EXPECT_FALSE(Data().FindPageOfHandle(board_.handle(), 1));
    const auto in_setup = TheEngineState().EnterSetupLoop();
    EXPECT_EQ(SendForm({demo_.handle()}), Status::Unsupported);
    return Status::Timeout;
  };
  const TplGuard caller(efi::Tpl::Callback);
  EXPECT_EQ(SendForm({TheEngineState().hii_handle(), demo_.handle()}), Status::Timeout);
  EXPECT_EQ(CurrentTpl(), efi::Tpl::Callback);
  EXPECT_EQ(TheEngineState().boot_phase(), BootPhase::Starting);
  EXPECT_FALSE(CurrentSendForm());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_TRUE(Boxes()[0].starts_with("SendForm Unsupported"));
}

TEST_F(FormBrowserTest, ADriverReadsAndWritesBlocksOfItsStoreOnlyFromACallback) {
  EnterSetup();
  EXPECT_EQ(Import(u"OFFSET=0&WIDTH=1&VALUE=01"), Status::Unsupported);

  const CallbackScope callback({demo_.handle(), Row("Level").variable});
  EXPECT_OK(Import(u"OFFSET=2&WIDTH=1&VALUE=0a&OFFSET=0003&WIDTH=0001&VALUE=0B"));
  EXPECT_EQ(Import(u"OFFSET=0&WIDTH=1&VALUE=ff&OFFSET=a&WIDTH=2&VALUE=0"),
            Status::InvalidParameter);
  EXPECT_EQ(Import(u"OFFSET=0&WIDTH=1&VALUE=ff", &SetupVariable::kGuid, u"Setup"),
            Status::NotFound);

  size_t size = 0;
  EXPECT_EQ(Browser()->BrowserCallback(Browser(), &size, nullptr, true, &DemoStore::kGuid, u"Demo"),
            Status::BufferTooSmall);
  Text exported(size / sizeof(char16_t) - 1, u'?');
  EXPECT_OK(Browser()->BrowserCallback(Browser(), &size, exported.data(), true, nullptr, nullptr));
  EXPECT_EQ(Narrow(exported), "OFFSET=0&WIDTH=b&VALUE=000000280707EA0B0A0009");

  EXPECT_OK(SetBrowserDataBlock(AsBytes(DemoStore{.apart = 4}), DemoStore::kGuid, u"Demo"));
  EXPECT_EQ(ValueOf(Row("Apart")), 4u);

  const CallbackScope nested({board_.handle(), variable::kSetup});
  EXPECT_EQ(Import(u"OFFSET=0&WIDTH=1&VALUE=01"), Status::InvalidParameter);
}

using SetupServicesTest = SavingTest;

TEST_F(SetupServicesTest, HandOutTheLiveCacheUntilSetupEnds) {
  EnterSetup();
  const SetupServicesProtocol* services = nullptr;
  Listen(SetupServicesProtocol::kInstalledSignal,
         [&] { services = LocateProtocol<SetupServicesProtocol>(); });
  InstallSetupServices();
  ASSERT_TRUE(services);

  void* data = nullptr;
  size_t size = 0;
  const auto find = [&](const VariableId& id) {
    return services->FindCachedVariable(id.name, &id.guid, &data, &size);
  };
  EXPECT_EQ(find({u"Set", SetupVariable::kGuid}), Status::NotFound);
  EXPECT_EQ(find(page_variable::kUserDefaults), Status::NotFound) << "listed, but empty";
  ASSERT_OK(find(IdOf<SetupVariable>()));
  static_cast<SetupVariable*>(data)->core_ratio = 55;
  EXPECT_EQ(ValueOf(Row("Ratio")), 55u);

  VariableCacheTables tables{};
  ASSERT_OK(services->GetVariableCacheTables(&tables));
  EXPECT_EQ(tables.cache[variable::kSetup].value, data);
  const auto* list = static_cast<const uint32_t*>(tables.variable_list);
  EXPECT_EQ(list[0], Data().variables().size());
  const auto& language = *reinterpret_cast<const VariableListRecord*>(
      static_cast<const uint8_t*>(tables.variable_list) + list[1 + variable::kPlatformLang]);
  EXPECT_EQ(TextView(language.name), u"PlatformLang");

  services->LoadStandardDefaults();
  EXPECT_EQ(ValueOf(Row("Ratio")), 36u);
  const PoolPtr<SetupVariable> stored(
      static_cast<SetupVariable*>(services->ReadVariableByIndex(variable::kSetup, &size)));
  EXPECT_EQ(stored->core_ratio++, 40);
  ASSERT_OK(services->WriteVariableByIndex(variable::kSetup, stored.get(), size));
  EXPECT_EQ(ValueOf(Row("Ratio")), 41u);

  ShutdownSetupEngine();
  EXPECT_EQ(find(IdOf<SetupVariable>()), Status::NotFound);
  EXPECT_EQ(services->GetVariableCacheTables(&tables), Status::NotFound);
  EXPECT_EQ(CurrentValues().Get(variable::kSetup).size(), sizeof(SetupVariable))
      << "loaded on demand";
}

TEST_F(SetupServicesTest, AKeptAnswerStaysValidAndIsBroughtUpToDate) {
  EnterSetup();
  InstallSetupServices();
  const auto* services = LocateProtocol<SetupServicesProtocol>();
  ASSERT_TRUE(services);
  VariableCacheTables first{};
  VariableCacheTables again{};
  ASSERT_OK(services->GetVariableCacheTables(&first));
  ASSERT_OK(services->GetVariableCacheTables(&again));
  EXPECT_EQ(first.cache, again.cache);
  EXPECT_EQ(first.variable_list, again.variable_list);
  EXPECT_EQ(*static_cast<const uint32_t*>(first.variable_list), Data().variables().size());

  // A value that outgrows its buffer moves, and a kept answer follows it.
  constexpr char kLonger[] = "a language code longer than any";
  CurrentValues().Set(variable::kPlatformLang, AsBytes(kLonger));
  const VariableCacheTables::Entry& language = first.cache[variable::kPlatformLang];
  EXPECT_EQ(language.value, CurrentValues().Get(variable::kPlatformLang).data());
  ASSERT_EQ(language.size, sizeof kLonger);
  EXPECT_TRUE(SameBytes(BytesAt(language.value, language.size), AsBytes(kLonger)));

  ShutdownSetupEngine();
  EXPECT_EQ(first.cache[variable::kSetup].value, nullptr);
  EXPECT_EQ(first.cache[variable::kSetup].size, 0u);
}

}  // namespace
}  // namespace engine
