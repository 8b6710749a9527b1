/*
 * Keeps a trail of steps for each tab, from the tab's own page down to the page last open under
 * it, and shows the last step of the current tab's trail. Navigation changes the trail first and
 * then calls ShowPage, which builds a new MenuPage from it; the page on show is never edited into
 * another one. A trail always keeps its first step, because that step says which page the tab
 * stands for. The row in focus is written into the last step before a rebuild, so that the new
 * page can focus it again. Changes of language, settings or formsets end in the same rebuild, or
 * in a plain refresh where the rows still hold.
 */
#include "setup/frame/advanced_frame.h"

#include <algorithm>
#include <utility>

#include "art/setup.h"
#include "engine/boot/boot_state.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/model/control.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "engine/core/variables/current_values.h"
#include "platform/variables/setup_variable.h"
#include "setup/favourites/tree_map.h"
#include "setup/frame/menu_page.h"
#include "setup/frame/monitor_panel.h"
#include "setup/frame/setup_row.h"
#include "setup/model/pages.h"
#include "setup/popups/exit_actions.h"
#include "setup/popups/hot_key_help.h"
#include "setup/screens/screen_stack.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/simple/simple_page.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/runtime/view/ui_object.h"
#include "ui/widgets/containers/page_container.h"

namespace setup {
namespace {

using engine::Page;
using engine::PageIndex;
using ui::Attribute;

// These stay below 0x1000, where MainScreen's own keys begin: both sets of nodes hang from the
// same root and are found by key.
enum Key : NodeKey { kSetupPage = 1, kTabStrip, kPageArea, kHelpCard, kHelpIcon, kHelp, kMonitor };

constexpr int kTabHeight = 40;
// Placed at 0, 0 because a page is a child of the page area. The area starts at 88 + 50 = 138,
// level with the monitor panel, and ends at 138 + 468 = 606, 8 above the help card.
constexpr Box kPageBox{0, 0, 792, 468};

constexpr Style kTabBand{.base = &theme::kGroup,
                         .attributes = {{Attribute::Background, theme::kPanel}}};
constexpr Style kTabsAndPage{.item = ui::ItemType::SetupPage};
constexpr Style kStrip{.item = ui::ItemType::HorizontalList,
                       .attributes = {{Attribute::ActivatesFocusedChild, true}}};
constexpr Style kTab{.item = ui::ItemType::Button,
                     .value = ui::ValueType::Text,
                     .width_beside_text = 40,
                     .attributes = {{Attribute::TextSize, 16},
                                    {Attribute::Font, ui::kBoldFont},
                                    {Attribute::SqueezeText, true},
                                    {Attribute::TextAlignment, ui::Alignment::Centre},
                                    {Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};
// Clipped, so that a page in transition draws nothing over the monitor panel or the help card.
constexpr Style kArea{.base = &theme::kGroup,
                      .attributes = {{Attribute::ClipChildren, true},
                                     {Attribute::NavigationMode, ui::NavigationMode::PassThrough}}};
constexpr Style kHelpText{
    .base = &theme::kHint,
    .attributes = {{Attribute::TextColour, theme::kText},
                   {Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kUnnamed,   kRoot,      kTabBand,        {0, 88, 1024, kTabHeight}},
    {kUnnamed,   kRoot,      theme::kRule,    {0, 88 + kTabHeight - 1, 1024, 1}},
    {kSetupPage, kRoot,      kTabsAndPage,    {0, 88, 1024, 524}},
    {kTabStrip,  kSetupPage, kStrip,          {12, 0, 1000, kTabHeight}},
    {kPageArea,  kSetupPage, kArea,           {12, 50, kPageBox.width, kPageBox.height}},
    {kHelpCard,  kRoot,      theme::kCard,    {12, 614, 792, 80}},
    {kHelpIcon,  kHelpCard,  theme::kPicture, {12, 27, 26, 26}, {}, art::HelpIcon},
    {kHelp,      kHelpCard,  kHelpText,       {50, 4, 730, 72}},
    {kMonitor,   kRoot,      theme::kCard,    {816, 138, kMonitorPanelWidth, 556}},
};
// clang-format on

void MarkTab(PageNode& tab, bool current) {
  // For the hot and hover states: a tab that is not current is dim at rest and brightens to the
  // normal text colour, while the current one keeps the accent in all of them.
  const gfx::Colour lit = current ? theme::kAccent : theme::kText;
  tab.SetAttribute(Attribute::Image, current ? art::CurrentTab : ui::kNoImageId)
      .SetAttribute(Attribute::TextColour, current ? theme::kAccent : theme::kDimText);
  for (const Attribute colour :
       {Attribute::HotTextColour, Attribute::HoverTextColour, Attribute::HoverHotTextColour}) {
    tab.SetAttribute(colour, lit);
  }
}

// Pages slide in while the Setup flag that turns the transitions off is clear.
bool IsSetupFlagClear() {
  const SetupVariable* settings = engine::FindCached<SetupVariable>();
  // With no cached settings the answer is false, and pages change at once.
  return settings && !settings->no_page_transitions;
}

// Repeated rows list drivers and devices, and the favourites come from any page.
bool MayHaveOtherRows(PageIndex index, const engine::PageChanges& changes) {
  // Answers true in doubt: a page that can't be found counts as changed, which makes the caller
  // build it again.
  const Page* page = FindPageByKey(index);
  if (!page || IsBoardForm(*page, form::kFavourites)) return true;
  const auto is_repeated = [](const engine::Control* control) {
    const std::optional<engine::SpecialTest> test = engine::GetConditionQuestionId(*control);
    return test && test->IsRepeated();
  };
  // Either the page itself was built anew, or one of its controls stands for a repeated list whose
  // length depends on other formsets.
  return std::count(changes.built.begin(), changes.built.end(), index) != 0 ||
         std::any_of(page->controls.begin(), page->controls.end(), is_repeated);
}

}  // namespace

AdvancedFrame& Frame() { return Screens().Shared<AdvancedFrame>(); }

// The base class has built kLayout by the time the body runs, so the nodes can be looked up here.
// Tools and commands appear in the order of these calls. Only the tab strip is filled; the page
// area stays empty until a navigation method calls ShowPage.
AdvancedFrame::AdvancedFrame()
    : MainScreen(strings::AdvancedModeTitle, kLayout),
      deferred_refresh_(MakeRef<ui::UiObject>([this] { Refresh(); })) {
  AddTool(strings::FavouritesButton, art::FavouritesIcon, strings::FavouritesTip,
          [] { OpenTreeMap(); });
  AddTool(strings::FanControlButton, art::FanControlIcon, strings::FanControlTip,
          [] { ToolPages().OpenFanControlPage(); });
  AddTuningWizardTool();
  AddTool(strings::HotKeysButton, art::KeyboardIcon, strings::HotKeysTip, ShowHotKeyHelp);
  AddCommand(strings::LastModifiedButton, art::HistoryIcon,
             [] { ToolPages().OpenLastModifiedPopup(); });
  AddCommand(strings::SimpleModeButton, art::DashboardIcon, [] { ShowSimpleModePage(); });
  AddFaqCommand();
  // Found before any page is added: the rows of a page have keys of their own.
  help_ = &Node(kHelp);
  help_icon_ = &Node(kHelpIcon);
  BuildMonitorPanel(Node(kMonitor));
  BuildTabs();
}

AdvancedFrame::~AdvancedFrame() {
  // The page views may already be gone when the frame is destroyed, so they are used only if still
  // alive.
  if (auto* views = SingletonIfAlive<engine::PageViews>()) views->HostDriverPagesAtRoot();
}

// Drops every trail and makes the first tab current, so a caller that wants to stay on a page must
// note it beforehand and walk back to it. The old entries point at buttons that RemoveChildren
// takes away, hence the clearing of both together.
void AdvancedFrame::BuildTabs() {
  PageNode& strip = Node(kTabStrip);
  strip.RemoveChildren();
  tabs_.clear();
  current_tab_ = 0;
  for (const PageIndex page : ListTabPages()) {
    PageNode& button = strip.Append(kTab, {.height = kTabHeight});
    // The title is asked for through a source rather than stored, so it can follow the language.
    // The index is the size before the push below: 0 for the first tab, 1 for the second.
    button.SetValueSource([page] { return GetPageTitle(page); })
        .OnActivate([this, index = tabs_.size()] { ChooseTab(index); });
    MarkTab(button, tabs_.empty());
    tabs_.push_back({&button, {{page}}});
  }
}

// Tries the page key, then the form id, then the first tab. With none of them the frame is shown
// without a page.
void AdvancedFrame::ShowStartPage() {
  Show();
  const Page* start = FindPageByKey(boot::TheBootState().start_page);
  if (!start) start = FindPageByFormId(boot::TheBootState().start_form_id);
  if (!start && !tabs_.empty()) start = FindPageByKey(tabs_.front().page());
  if (start) Walk(ListAncestry(*start), kUnnamed);
}

// A page already on the trail is returned to: from A, B, C, going to B leaves A, B. A sub-page of
// the page on show, or one reached from the favourites, is added at the end, so that going back
// returns to where it was opened. Any other page gets its full path under its own tab.
void AdvancedFrame::GoToMenuPage(PageIndex index) {
  const Page* page = FindPageByKey(index);
  if (!page || tabs_.empty()) return;
  // Must come before the trail changes, since it writes to the last step, which still belongs to
  // the page on show.
  RememberFocus();
  std::vector<Step>& trail = tabs_[current_tab_].trail;
  const auto visited = std::find_if(trail.begin(), trail.end(),
                                    [index](const Step& step) { return step.page == index; });
  if (visited != trail.end()) {
    trail.erase(visited + 1, trail.end());
  } else if (!IsTopLevel(*page) && (IsOnFavourites() || page->parent == current_page())) {
    trail.push_back({index});
  } else {
    return Walk(ListAncestry(*page), kUnnamed);
  }
  ShowPage(false);
}

void AdvancedFrame::GoToControl(const engine::Control& control) {
  Show();
  if (const Page* page = FindPageByKey(control.page)) {
    Walk(ListAncestry(*page), SetupRow::KeyOf(control));
  }
}

// A path that begins at no tab, as a hidden page's does, hangs from the current one.
void AdvancedFrame::Walk(const Path& path, NodeKey row) {
  if (tabs_.empty()) return;
  const auto tab = std::find_if(tabs_.begin(), tabs_.end(),
                                [&](const Tab& entry) { return entry.page() == path.front(); });
  if (tab != tabs_.end()) SelectTab(tab - tabs_.begin());
  std::vector<Step>& trail = tabs_[current_tab_].trail;
  // Only a path that starts at a tab replaces the trail, as it brings the first step with it.
  if (tab != tabs_.end()) trail.clear();
  for (const PageIndex page : path) trail.push_back({page});
  // Only the page at the end gets the row; the steps before it open with their default focus.
  trail.back().focused_row = row;
  ShowPage(false);
}

void AdvancedFrame::ChooseTab(size_t index) {
  // Compared before SelectTab moves current_tab_, or it would never differ.
  const bool changes = index != current_tab_;
  SelectTab(index);
  std::vector<Step>& trail = tabs_[index].trail;
  // The favourites tab always opens at its own page, unlike the others, which keep their sub-page.
  // IsOnFavourites reads the current tab, so SelectTab has to come first.
  if (IsOnFavourites()) trail.erase(trail.begin() + 1, trail.end());
  trail.back().focused_row = kUnnamed;
  ShowPage(changes && IsSetupFlagClear());
}

// Changes the marking and the index only; the old page stays on show until the caller runs
// ShowPage.
void AdvancedFrame::SelectTab(size_t index) {
  if (index == current_tab_) return;
  MarkTab(*tabs_[current_tab_].button, false);
  current_tab_ = index;
  MarkTab(*tabs_[current_tab_].button, true);
}

// Returns false on a tab's own page, which lets OnBack offer to leave instead. The step uncovered
// still holds the row that was in focus when the sub-page was opened.
bool AdvancedFrame::GoBack() {
  if (tabs_.empty() || tabs_[current_tab_].trail.size() == 1) return false;
  tabs_[current_tab_].trail.pop_back();
  ShowPage(false);
  return true;
}

// A request for a page that has since been left does nothing.
void AdvancedFrame::LeaveSubPage(PageIndex index) {
  if (index == current_page()) GoBack();
}

void AdvancedFrame::LeaveDeferredSubPage() {
  // Emptied before the page is left, so a request acts once, and one made meanwhile is kept for
  // the next pass.
  if (const auto page = std::exchange(page_to_leave_, std::nullopt)) LeaveSubPage(*page);
}

void AdvancedFrame::RebuildPageItems() {
  if (!page_ || tabs_.empty()) return;
  RememberFocus();
  ShowPage(false);
}

// When the focus is outside the rows, on a tab or in the footer, the row noted earlier is kept.
void AdvancedFrame::RememberFocus() {
  const NodeKey row = page_ ? page_->FindRowOf(FocusedNode()) : kUnnamed;
  if (row != kUnnamed) tabs_[current_tab_].trail.back().focused_row = row;
}

void AdvancedFrame::ShowPage(bool with_transition) {
  PageNode& area = Node(kPageArea);
  const PageNode* focused = FocusedNode();
  // Decided while the old page is still in place. The focus moves if nothing has it, if this is
  // the first page, or if it is on the tabs or the page; a focus in the tools or the footer stays
  // there.
  const bool takes_focus = !focused || !page_ || Node(kSetupPage).Contains(focused);

  // A page that faded out stays in the area until the next change, so there are never more than
  // two.
  if (outgoing_page_) area.RemoveChildNode(*outgoing_page_);
  outgoing_page_ = nullptr;
  if (page_ && with_transition) {
    outgoing_page_ = page_;
    outgoing_page_->FadeOut();
  } else if (page_) {
    area.RemoveChildNode(*page_);
  }

  Path path;
  for (const Step& step : tabs_[current_tab_].trail) path.push_back(step.page);
  language_ = engine::CurrentLanguage();
  // page_ is weak, so this reference keeps the new page alive until the area holds it.
  const auto page = MakeRef<MenuPage>(kPageBox, path, [this] { GoBack(); });
  page_ = page;
  area.AppendChildNode(page);
  // Clears the help of the old row. It must precede the focus, because the row that takes the
  // focus may set its own help.
  ShowHelp({});
  root().RefreshPageNode();
  if (takes_focus) FocusByDefault();
  if (with_transition) page->SlideIn();
}

// Left and Right go on from the tab that had the focus last, so the focus passes through it.
void AdvancedFrame::FocusByDefault() {
  if (tabs_.empty()) return Screen::FocusByDefault();
  const Tab& tab = tabs_[current_tab_];
  tab.button->Focus();
  if (page_) page_->FocusRow(tab.trail.back().focused_row);
}

// Gives kNoPage when there are no tabs.
PageIndex AdvancedFrame::current_page() const {
  return tabs_.empty() ? engine::kNoPage : tabs_[current_tab_].trail.back().page;
}

// Looks at the tab's own page, so it also holds for sub-pages opened from the favourites.
bool AdvancedFrame::IsOnFavourites() const {
  const Page* favourites = FindPageByFormId(form::kFavourites);
  return favourites && !tabs_.empty() && tabs_[current_tab_].page() == favourites->index;
}

// An empty rectangle when the help card is not visible.
gfx::Rect AdvancedFrame::ReadingArea() const {
  const ui::View* card = Node(kHelpCard).view();
  return card && card->IsVisible() ? card->bounds() : gfx::Rect{};
}

void AdvancedFrame::ShowHelp(Text help) {
  const Page* page = FindPageByKey(current_page());
  if (help.empty() && page && IsBoardForm(*page, form::kGraphicsSlots)) {
    help = engine::GetText(strings::GraphicsSlotAdvice);
  }
  // An icon beside no text looks like a help that failed to load.
  help_icon_->SetVisible(!help.empty());
  // Moved last, since the icon's visibility depends on the text.
  help_->SetValue(std::move(help));
}

void AdvancedFrame::Refresh() {
  // The names of devices and positions are made when the rows are.
  if (page_ && language_ != engine::CurrentLanguage()) RebuildPageItems();
  Screen::Refresh();
}

void AdvancedFrame::RefreshSoon() { deferred_refresh_->InvalidateUiObject(); }

void AdvancedFrame::OnSettingsEvent(SettingsEvent event) {
  // These replace values wholesale, which can change which rows the page has; other events are
  // ignored here.
  if (event == SettingsEvent::ValuesReplaced || event == SettingsEvent::DefaultsLoaded) {
    RebuildPageItems();
  }
}

void AdvancedFrame::OnPagesChanged(const engine::PageChanges& changes) {
  RememberFocus();
  // Read before the trails are cut, to tell below whether the page on show was among those lost.
  const PageIndex on_show = current_page();
  Path shown;
  for (Tab& tab : tabs_) {
    shown.push_back(tab.page());
    // The search skips the first step: a tab whose own page is gone shows up in the comparison of
    // the tab lists. Everything after a lost page goes with it, so A, B, C without B becomes A.
    const auto gone = std::find_if(tab.trail.begin() + 1, tab.trail.end(),
                                   [](const Step& step) { return !FindPageByKey(step.page); });
    tab.trail.erase(gone, tab.trail.end());
  }
  if (shown != ListTabPages()) {
    // Looked up before BuildTabs, which resets the current tab and its trail.
    const Page* current = FindPageByKey(current_page());
    BuildTabs();
    if (current) return Walk(ListAncestry(*current), kUnnamed);
  } else if (on_show == current_page() && !MayHaveOtherRows(on_show, changes)) {
    // Building the page again would drop what is being typed or chosen.
    return Refresh();
  }
  // Reached when the page on show was lost, may have other rows, or could not be found again after
  // the tabs were rebuilt.
  if (!tabs_.empty()) return ShowPage(false);
  Node(kPageArea).RemoveChildren();
}

void AdvancedFrame::OnControlRefreshed(const engine::Control&) { RefreshSoon(); }

void AdvancedFrame::OnShow() {
  // The favourites may have been changed in the tree map, and the language too, while another
  // screen was in front.
  if (IsOnFavourites() || language_ != engine::CurrentLanguage()) RebuildPageItems();
}

void AdvancedFrame::OnBack() {
  if (!GoBack()) ConfirmLeaveFrame();
}

void AdvancedFrame::OnHotKey(textui::HotKey key) {
  using textui::HotKey;
  if (key == HotKey::GeneralHelp) ShowHotKeyHelp();
  if (key == HotKey::PreviousValues) ConfirmAction(ExitItem::Discard);
  if (key == HotKey::Favourites) OpenTreeMap();
  if (key == HotKey::ToggleSetupMode) ShowSimpleModePage();
  // The base class handles a different set of keys, so no key is acted on twice.
  MainScreen::OnHotKey(key);
}

}  // namespace setup
