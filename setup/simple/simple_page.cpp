/*
 * Brings the cards, the commands and the boot order list together on a single shared main screen.
 * ShowSimpleModePage loads the settings into the cards before it shows the page, and a tick then
 * has the live cards read one sensor at a time. Edits wait in the tuning card and the boot list
 * until ApplyEdits passes them on, which happens on CollectEdits and on the way to the advanced
 * frame. OnShow and OnHide start and stop all that moves.
 */
#include "setup/simple/simple_page.h"

#include "art/simple_page.h"
#include "engine/boot/options/order_variables.h"
#include "engine/core/variables/current_values.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/entry/setup_ui.h"
#include "setup/frame/advanced_frame.h"
#include "setup/front_page/boot_pages.h"
#include "setup/front_page/boot_tiles.h"
#include "setup/popups/exit_actions.h"
#include "setup/screens/screen_stack.h"
#include "setup/simple/live_cards.h"
#include "setup/simple/system_cards.h"
#include "setup/simple/tuning_card.h"
#include "setup/theme.h"
#include "strings/front_page.h"
#include "strings/simple_page.h"
#include "ui/widgets/charts/fan_icon_item.h"
#include "ui/widgets/containers/scrolling_container.h"

namespace setup {
namespace {

// Clear of the keys that the cards use.
enum Key : NodeKey { kCards = 0x100, kHeaderPulses, kFooterPulses, kSwitchAll };

// A round of the eight readings in LiveCards thus takes about four seconds, which is also the pace
// of the temperature graph.
constexpr int kReadingMilliseconds = 500;
constexpr int kPriorityTitleWidth = 222;
// "Switch all" has a line of its own under the list: beside the title it leaves room for neither
// in every language.
constexpr int kSwitchAllHeight = 26;
constexpr int kSwitchAllGap = 8;

constexpr Style kFlipBook{.item = ui::ItemType::FanIcon};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kHeaderPulses, kRoot, kFlipBook,     {654, 0, 370, 40}},
    {kFooterPulses, kRoot, kFlipBook,     {0, 742, 300, 26}},
    {kCards,        kRoot, theme::kGroup, {12, 100, 1000, 592}},
};

// These boxes count from the corner of the kCards group, not from the screen's.
constexpr Box kInformationBox {0,   0,   260, 156};
constexpr Box kTemperatureBox {272, 0,   204, 156};
constexpr Box kVoltageBox     {488, 0,   224, 156};
constexpr Box kMemoryBox      {0,   168, 350, 198};
constexpr Box kStorageBox     {362, 168, 350, 198};
constexpr Box kFansBox        {0,   378, 712, 214};
constexpr Box kTuningBox      {724, 0,   276, 264};
constexpr Box kPriorityBox    {724, 276, 276, 268};
// Covers the tuning box, the gap and the priority box together: 264 + 12 + 268 = 544. It must
// follow when either of those changes.
constexpr Box kTallPriorityBox{724, 0,   276, 544};
constexpr Box kBootMenuBox    {724, 556, 276, 36};

constexpr LayoutRow kPriorityLayout[] = {
    {kSwitchAll, kRoot, kSmallButton,    {}, strings::SwitchAllButton},
    {kUnnamed,   kRoot, theme::kCaption, {14, 36, 248, 18}, strings::DragItemsHint},
};
// clang-format on

constexpr Box SwitchAllBoxIn(Box card) {
  return {Card::kPadding, card.height - kSwitchAllHeight - Card::kPadding / 2,
          card.width - 2 * Card::kPadding, kSwitchAllHeight};
}

constexpr Box ListBoxIn(Box card) {
  constexpr int kTop = 60;
  // The list fills what is left between the hint and the button. In the card of height 268 the
  // button is at y = 235 and the list is 235 - 8 - 60 = 167 high; in the tall card of 544 these
  // are 511 and 443.
  return {Card::kPadding, kTop, card.width - 2 * Card::kPadding,
          SwitchAllBoxIn(card).y - kSwitchAllGap - kTop};
}

void Animate(PageNode& strip, ui::ImageId first, int frames, bool running) {
  auto& book = *strip.ItemAs<ui::FanIconItem>();
  book.SetAlternativeImage(first);
  strip.On(ui::ChangeKind::Tick, [&book, first, frames](ui::ChangeEvent& event) {
    const uint64_t step = event.value.AsNumber().value_or(0);
    // The frames are consecutive image ids, and the remainder makes them repeat: with 4 frames,
    // step 5 shows first + 1. A tick without a number shows the first frame.
    book.SetAlternativeImage(static_cast<ui::ImageId>(first + step % frames));
  });
  book.SetMode(ui::FanIconMode::MediumSteps);
  book.SetSpinning(running);
}

class SimplePage : public MainScreen {
 public:
  SimplePage() : MainScreen(strings::SimpleModeTitle, kLayout) {
    AddTuningWizardTool();
    AddCommands();
    AddCards();
    Node(kCards).OnTick(kReadingMilliseconds, [this] {
      // While the pointer is busy the slow sensor read is left out. No reading is lost, as the
      // cycle goes on from the same one at a later tick.
      if (!IsPointerBusy()) live_.CycleInfoPanelText();
    });
    // Has to happen before the first show: ComeToTop calls OnShow ahead of its own refresh, and
    // OnShow already uses the items of the graphs and strips.
    root().RefreshPageNode();
  }

  // Takes up what the advanced frame has made of the settings.
  void ReadSettings() {
    tuning_->ReadTuningProfile();
    storage_->ListRaidVolumes();
    boot_order_->Load(boot::CachedOrder(boot::kBootKind));
  }

  void OnSettingsEvent(SettingsEvent event) override {
    // The page is shared and hears of events even when another main screen is in use. Its edits
    // and values may be out of date then, so it stays out; ShowSimpleModePage reads the settings
    // again before the page returns.
    if (!IsCurrent()) return;
    if (event == SettingsEvent::CollectEdits) ApplyEdits();
    if (event == SettingsEvent::DefaultsLoaded) memory_->DisableProfile();
    if (event == SettingsEvent::DefaultsLoaded || event == SettingsEvent::ValuesReplaced) {
      ReadSettings();
    }
  }

 private:
  void AddCommands() {
    AddCommand(strings::DefaultsButton, art::DefaultsIcon,
               [] { ConfirmAction(ExitItem::LoadDefaults); });
    AddCommand(strings::SaveAndExitButton, art::SaveAndExitIcon,
               [] { ConfirmAction(ExitItem::SaveAndReset); });
    advanced_mode_ = &AddCommand(strings::AdvancedModeButton, art::AdvancedModeIcon,
                                 [this] { ShowAdvancedModeFrame(); });
    AddFaqCommand();
  }

  // The memory card comes after the fans', so that its open list lies over that.
  void AddCards() {
    PageNode& cards = Node(kCards);
    cards.AppendChildNode(MakeInformationCard(kInformationBox));
    cards.AppendChildNode(storage_);
    live_.AddFanCard(cards, kFansBox);
    live_.AddVoltageCard(cards, kVoltageBox);
    live_.AddTemperatureCard(cards, kTemperatureBox);
    cards.AppendChildNode(memory_);
    cards.AppendChildNode(tuning_);
    cards.AppendChildNode(priority_);
    priority_->AppendChildNode(boot_order_);
    // The layout leaves the button's box empty, since its place depends on the height of the card.
    priority_->Node(kSwitchAll).SetBox(SwitchAllBoxIn(kPriorityBox)).OnActivate([this] {
      SwitchAll();
    });
    cards.Append(theme::kButton, kBootMenuBox)
        .SetText(strings::BootMenuButton)
        .OnActivate(ShowBootMenu);
  }

  // The boot priority card takes the tuning card's room, or gives it back; the button says which
  // it will do next.
  void SwitchAll() {
    // The card's own box tells which state it is in, so there is no separate flag to keep in step.
    const bool tall = priority_->box() == kPriorityBox;
    const Box box = tall ? kTallPriorityBox : kPriorityBox;
    // The tall card lies over the tuning card's place, so that card is hidden for as long as the
    // list is tall.
    tuning_->SetVisible(!tall);
    priority_->SetBox(box);
    priority_->Node(kSwitchAll)
        .SetBox(SwitchAllBoxIn(box))
        .SetText(tall ? strings::ShowLessButton : strings::SwitchAllButton);
    boot_order_->SetBox(ListBoxIn(box));
    // The list has a new height, so an offset from the old one is not carried over.
    boot_order_->ItemAs<ui::ScrollingContainer>()->ResetScroll();
  }

  void ApplyEdits() {
    tuning_->Apply();
    ApplyBootPriorityList();
  }

  void ApplyBootPriorityList() {
    const std::optional<boot::Order> edited = boot_order_->TakeEdit();
    // An order is written only if it has as many entries as the cached one. An edit with 5 entries
    // against 6 in the cache is dropped.
    if (edited && edited->size() == boot::CachedOrder(boot::kBootKind).size()) {
      engine::CurrentValues().Set(boot::kBootKind.cached_order, ElementBytes(*edited));
    }
  }

  void ShowAdvancedModeFrame() {
    // Must come before the frame rebuilds its items, or these would show the values from before
    // the edits.
    ApplyEdits();
    Frame().Show();
    Frame().RebuildPageItems();
  }

  void RunPulses(bool running) {
    Animate(Node(kHeaderPulses), art::HeaderPulses, art::HeaderPulsesFrames, running);
    Animate(Node(kFooterPulses), art::FooterPulses, art::FooterPulsesFrames, running);
  }

  void OnShow() override {
    live_.Start();
    RunPulses(true);
  }

  void OnHide() override {
    live_.Stop();
    RunPulses(false);
  }

  // Esc does nothing here. Screen::OnBack would close the page, and as the bottom of the stack it
  // would leave no screen open.
  void OnBack() override {}

  void OnHotKey(textui::HotKey key) override {
    using textui::HotKey;
    if (key == HotKey::ToggleSetupMode) ShowAdvancedModeFrame();
    if (key == HotKey::BootMenu && ReadBoardItemControl().boot_menu_key) ShowBootMenu();
    // The base class gets the key in any case, even one that was acted on above.
    MainScreen::OnHotKey(key);
  }

  // The first control of the cards, where the user acts first.
  void FocusByDefault() override {
    // The button is the way out when nothing in the cards accepts the focus.
    if (!Node(kCards).Focus()) advanced_mode_->Focus();
  }

  LiveCards live_;
  Ref<StorageCard> storage_ = MakeRef<StorageCard>(kStorageBox);
  Ref<MemoryCard> memory_ = MakeRef<MemoryCard>(kMemoryBox);
  Ref<TuningCard> tuning_ = MakeRef<TuningCard>(kTuningBox);
  Ref<Card> priority_ =
      MakeRef<Card>(kPriorityBox, art::BootPriorityIcon, strings::BootPriorityTitle,
                    kPriorityTitleWidth, kPriorityLayout);
  Ref<BootOrderColumn> boot_order_ = MakeRef<BootOrderColumn>(ListBoxIn(kPriorityBox));
  PageNode* advanced_mode_ = nullptr;
};

}  // namespace

void ShowSimpleModePage() {
  SimplePage& page = Screens().Shared<SimplePage>();
  // Needed at each call, since the constructor does not load the settings and the page ignores
  // changes made while it is not current.
  page.ReadSettings();
  page.Show();
}

}  // namespace setup
