#include "setup/front_page/boot_pages.h"

#include "art/front_page.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/options/order_variables.h"
#include "engine/core/saving/queries.h"
#include "engine/core/variables/current_values.h"
#include "setup/frame/main_screen.h"
#include "setup/front_page/boot_tiles.h"
#include "setup/front_page/front_page.h"
#include "setup/model/special_actions.h"
#include "setup/popups/message_box.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/tile.h"
#include "strings/boot.h"
#include "strings/front_page.h"
#include "strings/textui.h"
#include "ui/widgets/containers/page_container.h"

namespace setup {
namespace {

using ui::Attribute;

constexpr boot::ListOrder kListOrder = boot::ListOrder::BootOrder;

enum Key : NodeKey { kBack = 1, kTitle, kSide, kIcon, kHeading, kHint, kDevices };

constexpr int kTileWidth = 608;
constexpr Box kListBox{16, 16, kTileWidth, 466};

constexpr Style kSideHeading{.base = &theme::kTitle,
                             .attributes = {{Attribute::TextAlignment, ui::Alignment::Centre}}};
constexpr Style kSideHint{.base = &theme::kHint,
                          .attributes = {{Attribute::TextAlignment, ui::Alignment::Centre}}};
constexpr Style kDeviceList{.base = &theme::kRowList,
                            .attributes = {{Attribute::Spacing, kBootTileGap}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kBack,    kRoot, kTile,           {40, 134, 48, 48}},
    {kUnnamed, kBack, theme::kPicture, {12, 12, 24, 24}, {}, art::PageBack},
    {kTitle,   kRoot, kPageTitle,      {108, 126, 800, 64}},
    {kSide,    kRoot, theme::kCard,    {40, 214, 288, 498}},
    {kIcon,    kSide, theme::kPicture, {108, 160, 72, 72}},
    {kHeading, kSide, kSideHeading,    {16, 248, 256, 28}},
    {kHint,    kSide, kSideHint,       {16, 280, 256, 60}},
    {kDevices, kRoot, theme::kCard,    {344, 214, 640, 498}},
};
// clang-format on

void BootAndReturn(size_t entry) {
  BootEntryFromSetup(entry, kListOrder);
  Screens().ShowCurrentScreen();
}

// A card of devices beside an explanation. Leaving it asks first.
class DevicePage : public Screen {
 protected:
  DevicePage(StringId title, ui::ImageId icon, StringId heading, StringId hint)
      : Screen(Kind::Page, {}) {
    // Tab and Shift+Tab walk the back button and the devices as the arrows do.
    root().SetAttribute(Attribute::NavigationMode, ui::NavigationMode::EveryItem);
    AddBrandHeader(root(), strings::FrontPageBrand);
    BuildLayout(root(), kLayout);
    Node(kTitle).SetText(title);
    Node(kIcon).SetAttribute(Attribute::Image, icon);
    Node(kHeading).SetText(heading);
    Node(kHint).SetText(hint);
    Node(kBack).OnActivate([this] { OnBack(); });
  }

  virtual void Leave() { Close(); }
  // Whether leaving has anything to save, and so asks first.
  virtual bool HasEdits() const { return true; }

 private:
  void OnBack() override {
    if (!HasEdits()) return Close();
    Confirm(engine::kSaveAndExitQuery, [this] { Ref<DevicePage>(this)->Leave(); });
  }

  void FocusByDefault() override {
    if (!Node(kDevices).Focus()) Node(kBack).Focus();
  }
};

class BootOrderPage : public DevicePage {
 public:
  BootOrderPage()
      : DevicePage(strings::BootPageTitle, art::BootOrderPanel, strings::BootOrderTitle,
                   strings::DragItemsHint),
        column_(MakeRef<BootOrderColumn>(kListBox)) {
    Node(kDevices).AppendChildNode(column_);
    root().RefreshPageNode();
    column_->Load(boot::StoredOrder(boot::kBootKind));
  }

 private:
  bool HasEdits() const override { return column_->order() != boot::StoredOrder(boot::kBootKind); }

  void Leave() override {
    const Status status = boot::UpdateVariable(boot::kBootKind.order, kStoredRuntimeVariable,
                                               ElementBytes(column_->order()));
    if (IsError(status)) return ShowError(strings::SaveFailedMessage);
    // The cache follows, or the next save would put the old order back.
    engine::ReloadCachedVariable(boot::kBootKind.cached_order);
    Close();
  }

  Ref<BootOrderColumn> column_;
};

class BbsMenu : public DevicePage {
 public:
  BbsMenu()
      : DevicePage(strings::BbsMenuTitle, art::BbsMenuPanel, strings::BootMenuPopupTitle,
                   strings::BootMenuTitle) {
    Box with_thumb = kListBox;
    with_thumb.width += theme::kMargin;
    PageNode& list = Node(kDevices).Append(kDeviceList, with_thumb);
    size_t index = 0;
    for (const boot::BootEntry& entry : boot::ExpandBootList(kListOrder)) {
      AddBootTile(list, kTileWidth, *entry.option, entry.name()).OnActivate([at = index++] {
        BootAndReturn(at);
      });
    }
  }
};

class BootMenu : public Popup {
 public:
  // `entries` says where each name stands in the boot list.
  BootMenu(ui::OptionList names, std::vector<size_t> entries)
      : Popup(kBodyWidth, theme::ListBoxHeight(entries.size())) {
    title().SetText(strings::BootMenuPopupTitle);
    AddToBody(theme::kListBox, {0, 0, kBodyWidth})
        .SetFormat(std::move(names))
        .SetValue(0)
        .OnNumber([entries](uint64_t row) { BootAndReturn(entries[row]); });
    AddButton(strings::Cancel, [this] { Close(); });
  }
};

}  // namespace

void OpenBootOrderPage() { Open<BootOrderPage>(); }

void OpenBbsMenu() { Open<BbsMenu>(); }

void ShowBootMenu() {
  const std::vector<boot::BootEntry> list = boot::ExpandBootList(kListOrder);
  ui::OptionList names;
  std::vector<size_t> entries;
  for (size_t index = 0; index < list.size(); ++index) {
    if (list[index].IsDisabled(boot::DisabledTest::ActiveFlag) ||
        list[index].IsDisabled(boot::DisabledTest::CachedOrder)) {
      continue;
    }
    names.entries.push_back(list[index].name());
    entries.push_back(index);
  }
  if (entries.empty()) {
    ShowMessageBoxIds(strings::BootMenuPopupTitle, strings::NoBootableDevices);
    return;
  }
  Open<BootMenu>(std::move(names), std::move(entries));
}

}  // namespace setup
