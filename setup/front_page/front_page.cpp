#include "setup/front_page/front_page.h"

#include <algorithm>

#include "art/front_page.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/options/order_variables.h"
#include "platform/variables/page_variables.h"
#include "setup/entry/setup_ui.h"
#include "setup/frame/main_screen.h"
#include "setup/front_page/boot_pages.h"
#include "setup/model/special_actions.h"
#include "setup/screens/screen_stack.h"
#include "setup/tile.h"
#include "strings/front_page.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/containers/page_container.h"

namespace setup {

using ui::Attribute;

constexpr Style kPageTitle{
    .base = &theme::kBody,
    .attributes = {{Attribute::TextSize, 40}, {Attribute::Font, ui::kLightFont}}};

namespace {

void StartShell() {
  StartShellFromSetup([] {
    const Status status = boot::BootFromFirmwareVolumeFile(page_variable::kFirmwareShell.guid);
    return IsError(status) ? boot::BootFileFromFileSystems(u"shell.efi") : status;
  });
}

struct Panel {
  uint16_t id;  // As stored.
  ui::ImageId icon;
  StringId title;
  StringId hint;
  void (*action)();
};

constexpr Panel kPanels[] = {
    {5, art::SetupPanel, strings::PanelSetup, strings::PanelSetupHint,
     [] { IgnoreStatus(EnterSetupUi(), "setup reports its own failures on screen"); }},
    {6, art::ContinuePanel, strings::PanelContinue, strings::PanelContinueHint, ui::StopMainLoop},
    {7, art::ShellPanel, strings::PanelShell, strings::PanelShellHint, StartShell},
    {8, art::BootOrderPanel, strings::BootOrderTitle, strings::PanelBootOrderHint,
     OpenBootOrderPage},
    {9, art::BbsMenuPanel, strings::BbsMenuTitle, strings::PanelBbsMenuHint, OpenBbsMenu},
};

bool IsPanel(uint16_t id) {
  return std::any_of(std::begin(kPanels), std::end(kPanels),
                     [id](const Panel& panel) { return panel.id == id; });
}

enum Key : NodeKey { kPanelRow = 1 };

constexpr Box kPanelBox{0, 0, 176, 232};

constexpr Style kRow{
    .item = ui::ItemType::Column,
    .attributes = {{Attribute::Orientation, ui::Axis::Horizontal}, {Attribute::Spacing, 16}}};
constexpr Style kPanel{.base = &kTile,
                       .attributes = {{Attribute::CornerRadius, 8},
                                      {Attribute::FillColour, theme::kPanel},
                                      {Attribute::FrameColour, theme::kLine}}};
constexpr Style kPanelTitle{
    .base = &theme::kFigure,
    .attributes = {{Attribute::TextSize, 17}, {Attribute::TextAlignment, ui::Alignment::Centre}}};
constexpr Style kPanelHint{.base = &theme::kCaption,
                           .attributes = {{Attribute::TextAlignment, ui::Alignment::Centre}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kUnnamed,  kRoot, kPageTitle,        {40, 180, 800, 64}, strings::FrontPageTitle},
    {kUnnamed,  kRoot, theme::kAccentBar, {42, 250, 48, 3}},
    {kPanelRow, kRoot, kRow,              {40, 292, 944, kPanelBox.height}},
    {kUnnamed,  kRoot, theme::kRule,      {40, 704, 944, 1}},
    {kUnnamed,  kRoot, theme::kHint,      {40, 720, 944, 40}, strings::FrontPageFooter},
};
// clang-format on

class FrontPage : public Screen {
 public:
  FrontPage() : Screen(Kind::Main, kLayout), order_(ReadPanelOrder()) {
    // Tab and Shift+Tab walk the panels as the arrows do.
    root().SetAttribute(Attribute::NavigationMode, ui::NavigationMode::EveryItem);
    AddBrandHeader(root(), strings::FrontPageBrand);
    for (const uint16_t id : order_) AddPanel(kPanels[id - kPanels[0].id]);
    root().RefreshPageNode();
    Node(kPanelRow)
        .SetValueSource([this] { return order_; })
        .On(ui::ChangeKind::Select, [this](ui::ChangeEvent& event) {
          order_.assign(event.value.AsOrder().begin(), event.value.AsOrder().end());
        });
  }

  bool AllowsSoftKeyboard() const override { return false; }

  void OnSettingsEvent(SettingsEvent event) override {
    if (event == SettingsEvent::SavedAndLeaving) WritePanelOrder();
  }

 private:
  // With a save that leaves setup; an unchanged order is not written again.
  void WritePanelOrder() const {
    KeepStoredValueIfRefused(
        boot::UpdateVariable(kPanelOrder, kStoredRuntimeVariable, ElementBytes(order_)));
  }

  void AddPanel(const Panel& panel) {
    const LayoutRow face[] = {
        {kUnnamed, kRoot, theme::kPicture, {52, 44, 72, 72}, {}, panel.icon},
        {kUnnamed, kRoot, kPanelTitle, {6, 146, 164, 28}, panel.title},
        {kUnnamed, kRoot, kPanelHint, {6, 176, 164, 20}, panel.hint},
    };
    BuildLayout(Node(kPanelRow).Append(kPanel, kPanelBox).OnActivate(panel.action), face);
  }

  void OnBack() override {}

  std::vector<uint16_t> order_;
};

}  // namespace

std::vector<uint16_t> ReadPanelOrder() {
  std::vector<uint16_t> order;
  const auto place = [&order](uint16_t id) {
    if (IsPanel(id) && std::find(order.begin(), order.end(), id) == order.end()) {
      order.push_back(id);
    }
  };
  for (const uint16_t id : ReadArray<uint16_t>(ReadVariableAlloc(kPanelOrder).value_or({}))) {
    place(id);
  }
  for (const Panel& panel : kPanels) place(panel.id);
  return order;
}

void ShowFrontPage() { Screens().Shared<FrontPage>().Show(); }

}  // namespace setup
