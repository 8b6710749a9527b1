#include "tests/host/system/setup_fixture.h"

#include <filesystem>

#include "driver/driver_entry.h"
#include "engine/core/variables/current_values.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/variables.h"
#include "platform/variables/network_stack.h"
#include "platform/variables/tool_requests.h"
#include "setup/frame/setup_row.h"
#include "setup/screens/screen_stack.h"
#include "tests/host/fake/project_files.h"
#include "ui/runtime/input/focus_dispatcher.h"

namespace {

constexpr int kMostRows = 60;

bool IsInside(const ui::View* view, const ui::View* ancestor) {
  while (view && view != ancestor) view = view->parent();
  return view;
}

std::vector<Text> TextsInside(const setup::PageNode* node) {
  std::vector<Text> texts;
  for (const ui::VisibleText& shown : ui::VisibleTexts()) {
    if (node && IsInside(&shown.element->view(), node->view())) texts.push_back(shown.text);
  }
  return texts;
}

const setup::PageNode* RowOrSelf(const setup::PageNode* node) {
  const bool in_row =
      node && node->parent() && node->parent()->box().width == setup::SetupRow::kWidth;
  return in_row ? node->parent() : node;
}

}  // namespace

SetupTest::SetupTest() {
  AddBootDrive(fake::Drive::Bus::Sata, u"DISK");
  Reboot();
}

fake::Drive& SetupTest::AddBootDrive(fake::Drive::Bus bus, Text label) {
  fake::Drive& drive = AddDrive(bus, label);
  drive.AddFile(
      u"\\EFI\\BOOT\\BOOTX64.EFI", images().MakeExecutable([this, label](efi::Handle) -> Status {
        booted_.push_back(label);
        while (true)
          IgnoreStatus(BootServices().Stall(1'000'000), "the test judges the step by what follows");
      }));
  return drive;
}

void SetupTest::PowerOn(std::function<void()> prepare) {
  Start([prepare] {
    ASSERT_EQ(driver::DriverEntry(ImageHandle(), &SystemTable()), Status::Success);
    prepare();
    IgnoreStatus(LocateProtocol<BootScreenServicesProtocol>()->RunBootFlow(),
                 "the test judges the step by what follows");
  });
  RunFor(Milliseconds(100));
}

void SetupTest::EnterSetup() {
  PowerOn();
  Press(Key::Delete);
  ASSERT_TRUE(RunUntil([] { return !ui::VisibleTexts().empty(); })) << "setup did not open";
  Settle();
}

void SetupTest::Reboot() {
  PowerCycle();
  StartBoard();
}

void SetupTest::WaitFor(TextView text) {
  EXPECT_TRUE(RunUntil([text] { return Shows(text); }, Seconds(10)))
      << Narrow(text) << " is not among: " << DescribeScreen();
}

Text SetupTest::AwaitAnyOf(std::initializer_list<TextView> texts, Duration limit) {
  Text shown;
  static_cast<void>(RunUntil(
      [&] {
        for (const TextView text : texts) {
          if (Shows(text)) shown = text;
        }
        return !shown.empty();
      },
      limit));
  return shown;
}

Text SetupTest::ValueOf(TextView prompt) {
  for (const ui::VisibleText& shown : ui::VisibleTexts()) {
    if (shown.text != prompt) continue;
    const std::vector<Text> texts =
        TextsInside(RowOrSelf(setup::PageNode::Of(&shown.element->view())));
    if (texts.size() > 1) return texts.back();
  }
  ADD_FAILURE() << "no value beside " << Narrow(prompt) << " among: " << DescribeScreen();
  return {};
}

Text SetupTest::FocusedText() {
  const std::vector<Text> texts =
      TextsInside(RowOrSelf(setup::PageNode::Of(ui::FocusOrder().focused_view())));
  return texts.empty() ? Text() : texts.front();
}

bool SetupTest::IsEnabled(TextView text) {
  return setup::PageNode::Of(&ui::FindText(text)->element->view())->state() ==
         ui::ItemState::Normal;
}

void SetupTest::Screenshot(const std::string& name) {
  const std::filesystem::path folder = fake::BuildPath("screens");
  std::filesystem::create_directories(folder);
  display().SavePng(folder / (name + ".png"));
}

void SetupTest::ClickText(TextView text) {
  WaitFor(text);
  const std::optional<ui::VisibleText> found = ui::FindText(text);
  if (found) Click(found->bounds.Centre().x, found->bounds.Centre().y);
}

void SetupTest::OpenPage(std::initializer_list<TextView> path) {
  ClickText(*path.begin());
  Settle();
  for (const TextView link : std::span(path).subspan(1)) Activate(link);
}

void SetupTest::FocusRow(TextView prompt) {
  for (int step = 0; step < kMostRows && FocusedText() != prompt; ++step) {
    Press(step == 0 ? Key::Home : Key::Down);
    RunFor(Milliseconds(120));  // The list scrolls.
  }
  EXPECT_EQ(FocusedText(), prompt) << DescribeScreen();
}

void SetupTest::Activate(TextView prompt) {
  FocusRow(prompt);
  Press(Key::Enter);
}

void SetupTest::Choose(TextView prompt, TextView option) {
  Activate(prompt);
  Press(Key::Home);
  const auto is_selected = [option] {
    const std::optional<ui::VisibleText> row = ui::FindText(option);
    const ui::View* view = row ? &row->element->view() : nullptr;
    while (view && !ui::ItemOf(view)) view = view->parent();
    return view && !ui::ItemOf(view)->owner_data() && ui::ItemOf(view)->IsHot();
  };
  for (int step = 0; step < kMostRows; ++step) {
    RunFor(Milliseconds(120));
    if (is_selected()) return Press(Key::Enter);
    Press(Key::Down);
  }
  ADD_FAILURE() << "no option " << Narrow(option) << " among: " << DescribeScreen();
}

void SetupTest::TypeInto(TextView prompt, TextView text) {
  FocusRow(prompt);
  Type(text);
  Press(Key::Enter);
}

void SetupTest::PrepareToOpenUtility() {
  IgnoreStatus(WriteVariable(IdOf<NetworkStackSettings>(), kStoredRuntimeVariable,
                             AsBytes(NetworkStackSettings{.enabled = 1})),
               "the test judges the step by what follows");
  SetupVariable settings = StoredSettings();
  settings.boot_mode = BootMode::UefiOnly;
  StoreSettings(settings);
  IgnoreStatus(WriteVariable(kEnterYvUpdate, kStoredBootVariable, AsBytes(uint8_t{1})),
               "the test judges the step by what follows");
}

SetupVariable SetupTest::StoredSettings() {
  return *ReadVariable<SetupVariable>(IdOf<SetupVariable>());
}

void SetupTest::StoreSettings(const SetupVariable& settings) {
  IgnoreStatus(WriteVariable(IdOf<SetupVariable>(), kStoredRuntimeVariable, AsBytes(settings)),
               "the test judges the step by what follows");
}

SetupVariable& SetupTest::EditedSettings() { return *engine::FindCached<SetupVariable>(); }

std::string SetupTest::DescribeScreen() {
  std::string texts;
  for (const ui::VisibleText& shown : ui::VisibleTexts()) texts += Narrow(shown.text) + " | ";
  return texts;
}
