/*
 * Builds what the main screens share around their content, and handles the hot keys that work on
 * all of them. The constructor lays out the header, the top bar, the derived screen's table and
 * the footer under one root, in that order, and then makes the row of commands. Derived
 * constructors fill the tool and command rows afterwards through AddTool and AddCommand, and the
 * order of their calls is the order on the screen. The FAQ card exists only on a screen that calls
 * AddFaqCommand.
 */
#include "setup/frame/main_screen.h"

#include "art/setup.h"
#include "platform/protocols/soft_keyboard.h"
#include "platform/services.h"
#include "setup/entry/setup_ui.h"
#include "setup/keyboard/soft_keyboard_host.h"
#include "setup/popups/date_time_popup.h"
#include "setup/popups/exit_actions.h"
#include "setup/popups/language_popup.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "strings/simple_page.h"
#include "strings/textui.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/containers/page_container.h"

namespace setup {
namespace {

using ui::Attribute;
using ui::ChangeEvent;
using ui::ChangeKind;

constexpr int kToolHeight = 28;
// The row of commands, in the footer.
constexpr Box kCommandsBox{12, 5, 1004, kToolHeight};
// What the commands leave at the footer's left end to the on-screen keyboard's button, so that
// neither lies over the other.
constexpr int kKeyboardButtonRoom = 180;

// Far from the keys of the screens' own tables.
enum Key : NodeKey { kTopBar = 0x1000, kClock, kTools, kFooterBar, kCommands, kFaqCard };

constexpr Style kBrandTitle{
    .base = &theme::kBody,
    .attributes = {{Attribute::TextSize, 16}, {Attribute::TextColour, theme::kDimText}}};
constexpr Style kClockFace{.item = ui::ItemType::Clock, .toolkit = theme::kClockStyle};
constexpr Style kToolRow{.item = ui::ItemType::HorizontalList,
                         .attributes = {{Attribute::Spacing, 14}, {Attribute::NoWrap, true}}};
// Up and Down leave the footer for the screen above; Left and Right stay in it.
constexpr Style kFooter{
    .base = &theme::kGroup,
    .attributes = {{Attribute::Background, theme::kPanel},
                   {Attribute::NavigationMode, ui::NavigationMode::RowBothLeave}}};
constexpr Style kCommandRow{.item = ui::ItemType::ItemRow,
                            .attributes = {{Attribute::RowMode, ui::RowMode::Packed}}};
constexpr Style kVersion{.base = &theme::kCaption,
                         .attributes = {{Attribute::TextAlignment, ui::Alignment::Centre}}};
constexpr Style kFaqBox{.base = &theme::kCard,
                        .attributes = {{Attribute::FillColour, theme::kRaised},
                                       {Attribute::FrameColour, theme::kOutline}}};
constexpr Style kFaqText{.base = &theme::kHint,
                         .attributes = {{Attribute::TextColour, theme::kText},
                                        {Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};

// clang-format off
constexpr LayoutRow kTopBarLayout[] = {
    {kTopBar,   kRoot,    theme::kGroup,   {0, 44, 1024, 40}},
    {kClock,    kTopBar,  kClockFace,      {20, 0}},
    {kUnnamed,  kTopBar,  theme::kRule,    {210, 8, 1, 24}},
    {kTools,    kTopBar,  kToolRow,        {226, 6, 790, kToolHeight}},
};

// The bar starts at kContentBottom. Its 38 and the 26 of the version line fill the screen from 704
// to 768.
constexpr LayoutRow kFooterLayout[] = {
    {kFooterBar, kRoot,   kFooter,         {0, 704, 1024, 38}},
    {kUnnamed,  kRoot,    theme::kRule,    {0, 704, 1024, 1}},
    {kUnnamed,  kRoot,    kVersion,        {0, 742, 1024, 26}, strings::VersionLine},
};

// The card spans 712 to 1012 across and 597 to 698 down, over parts of the help card and monitor
// panel of the advanced frame, and stops 6 above the footer.
constexpr LayoutRow kFaqLayout[] = {
    {kFaqCard,  kRoot,    kFaqBox,         {712, 597, 300, 101}},
    {kUnnamed,  kFaqCard, theme::kPicture, {10, 10, 81, 81}, {}, art::FaqPicture},
    {kUnnamed,  kFaqCard, kFaqText,        {103, 10, 187, 81}, strings::FaqHint},
};
// clang-format on

PageNode& AddIconButton(PageNode& row, StringId text, ui::ImageId icon) {
  return row.Append(theme::kToolButton, {.height = kToolHeight})
      .SetText(text)
      .SetAttribute(Attribute::Icon, icon);
}

// At the left end of the footer, before the commands, so that Tab takes it first.
void AddSoftKeyboardButton(PageNode& footer) {
  // It stands in the footer itself and not in the row of commands, so it needs a place of its own.
  // It has to end before kKeyboardButtonRoom, where the commands begin.
  AddIconButton(footer, strings::SoftKeyboardButton, art::KeyboardIcon)
      .SetBox({18, 5, 0, kToolHeight})
      .SetTooltip(strings::SoftKeyboardTip)
      .OnActivate([] { SoftKeyboard().ToggleSoftKeyboard(); });
}

}  // namespace

void AddBrandHeader(PageNode& root, StringId title) {
  // Covers the top bar's area as well, from 0 to 88, so it has to be added before the bar.
  root.Append(theme::kPicture, {0, 0, 1024, MainScreen::kContentTop})
      .SetAttribute(Attribute::Image, art::Header);
  // The left edge of the title: 168 after the logo, which ends at 20 + 132 = 152, or 20 when the
  // board hides the logo.
  int x = 20;
  if (!ReadBoardItemControl().hide_logo) {
    root.Append(theme::kPicture, {x, 12, 132, 24}).SetAttribute(Attribute::Image, art::Logo);
    x = 168;
  }
  root.Append(kBrandTitle, {x, 12, 460, 24}).SetText(title);
}

// All of this runs before the derived constructor's body, which can therefore look up nodes of its
// own table and add tools and commands at once.
MainScreen::MainScreen(StringId title, Layout content) : Screen(Kind::Main, {}) {
  root().SetAttribute(Attribute::NavigationMode, ui::NavigationMode::EveryItem);
  AddBrandHeader(root(), title);
  BuildLayout(root(), kTopBarLayout);
  BuildLayout(root(), content);
  BuildLayout(root(), kFooterLayout);
  tools_ = &Node(kTools);
  PageNode& footer = Node(kFooterBar);
  Box commands = kCommandsBox;
  // The button is offered only where the firmware has the on-screen keyboard's protocol; otherwise
  // the commands keep the whole width.
  if (LocateProtocol<SoftKeyboardProtocol>()) {
    AddSoftKeyboardButton(footer);
    // The right edge must not move: 12 + 1004 = 1016 becomes 180 + 836 = 1016. The width is
    // changed first because it needs the old x.
    commands.width -= kKeyboardButtonRoom - commands.x;
    commands.x = kKeyboardButtonRoom;
  }
  // Added after the keyboard button, which puts that button first in the Tab order.
  commands_ = &footer.Append(kCommandRow, commands, kCommands);

  Node(kClock).OnActivate(OpenDateTimePopup);
  PageNode& language = AddIconButton(*tools_, strings::LanguageButton, art::LanguageIcon);
  // The callback refers to the button's node, which belongs to the tree and so outlasts this
  // constructor.
  language.SetTooltip(strings::LanguageTip).OnActivate([&] { OpenLanguagePopup(language); });
}

void MainScreen::AddTool(StringId text, ui::ImageId icon, StringId tooltip,
                         std::function<void()> action) {
  AddIconButton(*tools_, text, icon).SetTooltip(tooltip).OnActivate(std::move(action));
}

void MainScreen::AddTuningWizardTool() {
  AddTool(strings::TuningWizardButton, art::WizardIcon, strings::TuningWizardTip,
          [] { ToolPages().OpenTuningWizard(); });
}

// Returns the button so that the caller can attach more to it, as AddFaqCommand does with its
// hover and focus handlers.
PageNode& MainScreen::AddCommand(StringId text, ui::ImageId icon, std::function<void()> action) {
  return AddIconButton(*commands_, text, icon).OnActivate(std::move(action));
}

// The card is added to the root after the screen's content, so that it lies over it, and starts
// hidden.
void MainScreen::AddFaqCommand() {
  BuildLayout(root(), kFaqLayout);
  PageNode& card = Node(kFaqCard).SetVisible(false);
  // Also tells CloseInnerBox that this screen has a card.
  faq_card_ = &card;
  // Makes a handler that shows or hides the card. The handler keeps its own copy of the flag and
  // refers to the card's node, so it does not depend on this function's locals.
  const auto show = [&card](bool visible) {
    return [&card, visible](ChangeEvent&) { card.SetVisible(visible); };
  };
  // Opened by the keys or a click, the card stays until Esc, or until the focus or the pointer
  // leaves the button.
  AddCommand(strings::FaqButton, art::SearchIcon, [&card] { card.SetVisible(true); })
      .SetAttribute(Attribute::ReportHover, true)
      .On(ChangeKind::PointerEntered, show(true))
      .On(ChangeKind::PointerLeft, show(false))
      .On(ChangeKind::FocusLost, show(false));
}

// Returns true only when it has closed the card; a screen without the FAQ command, or with the
// card hidden, gets false.
bool MainScreen::CloseInnerBox() {
  if (!faq_card_ || faq_card_->state() == ui::ItemState::Hidden) return false;
  faq_card_->SetVisible(false);
  return true;
}

// An override in a derived screen has to pass its keys on to this one, or these four stop working
// there.
void MainScreen::OnHotKey(textui::HotKey key) {
  using textui::HotKey;
  if (key == HotKey::OptimizedDefaults) ConfirmAction(ExitItem::LoadDefaults);
  if (key == HotKey::SaveAndReset) ConfirmAction(ExitItem::SaveAndReset);
  if (key == HotKey::FanControl) ToolPages().OpenFanControlPage();
  if (key == HotKey::TuningWizard) ToolPages().OpenTuningWizard();
}

}  // namespace setup
