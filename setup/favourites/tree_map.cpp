#include "setup/favourites/tree_map.h"

#include <algorithm>

#include "art/favourites.h"
#include "art/setup.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/screen/colour_escape.h"
#include "forms/board_setup_ids.h"
#include "setup/favourites/favourites.h"
#include "setup/frame/advanced_frame.h"
#include "setup/frame/setup_row.h"
#include "setup/model/pages.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "setup/tile.h"
#include "strings/engine.h"
#include "strings/favourites.h"
#include "strings/setup.h"
#include "ui/widgets/container_theme.h"
#include "ui/widgets/containers/page_container.h"
#include "ui/widgets/containers/vertical_list_container.h"
#include "ui/widgets/controls/icon_text_item.h"

namespace setup {
namespace {

using engine::Control;
using engine::Page;
using ui::ActionKind;
using ui::Attribute;
using ui::ChangeEvent;
using ui::ChangeKind;

namespace board_forms = forms::board_setup::form;

// References to these pages stay closed. The last three are not among the reference board's forms.
constexpr efi::FormId kExcludedForms[] = {board_forms::kSecurity,
                                          board_forms::kDriveSecurity,
                                          board_forms::kDeleteOptions,
                                          board_forms::kLegacyOrder,
                                          board_forms::kDriverHealth,
                                          board_forms::kControllerHealth,
                                          10038,
                                          10081,
                                          10264};

// A page's tree and its entry in the left list have its form id as their key.
enum Key : NodeKey {
  kPageCard = 1,
  kPages,
  kTreeCard,
  kTrees,
  kPageUp,
  kPageDown,
  kExpandAll,
  kItemHelpCard,
  kItemHelp,
  kFavouritesCard,
  kFavourites,
  kHelpCard,
  kButtons,
  kRecover,
  kDeleteAll,
  kExit,
};

constexpr Box kPageEntryBox{0, 0, 130, 34};
constexpr Box kTreeBox{0, 0, 448, 506};
constexpr int kFavouriteWidth = 344;

constexpr Style kPageEntry{.item = ui::ItemType::Button,
                           .value = ui::ValueType::Text,
                           .toolkit = theme::kLinkStyle,
                           .attributes = {{Attribute::SqueezeText, true},
                                          {Attribute::TextX, theme::kTextIndent},
                                          {Attribute::TextVerticalAlignment, ui::Alignment::Centre},
                                          {Attribute::HoverBackground, theme::kFocusTint}}};
constexpr Style kTreeItem{
    .item = ui::ItemType::TreeNode, .value = ui::ValueType::Text, .toolkit = theme::kTreeNodeStyle};
constexpr Style kFavouriteEntry{.item = ui::ItemType::IconText,
                                .value = ui::ValueType::Text,
                                .toolkit = theme::kFavouriteStyle};
constexpr Style kHelp{.base = &theme::kHint,
                      .attributes = {{Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};
constexpr Style kItemHelpText{.base = &kHelp,
                              .attributes = {{Attribute::TextColour, theme::kText}}};
constexpr Style kSmallButton{.base = &theme::kButton, .attributes = {{Attribute::TextSize, 14}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kUnnamed,        kRoot,           theme::kTitle,      {20, 50, 600, 30}, strings::TreeMapTitle},
    {kUnnamed,        kRoot,           theme::kTitle,      {642, 50, 370, 30}, strings::FavouritesTitle},
    {kPageCard,       kRoot,           theme::kCard,       {12, 100, 146, 564}},
    {kPages,          kPageCard,       theme::kRowList,    {8, 8, 130, 548}},
    {kTreeCard,       kRoot,           theme::kCard,       {164, 100, 464, 564}},
    {kTrees,          kTreeCard,       theme::kGroup,      {10, 8, kTreeBox.width, kTreeBox.height}},
    {kUnnamed,        kTreeCard,       theme::kRule,       {1, 520, 462, 1}},
    {kPageUp,         kTreeCard,       kTile,              {10, 528, 36, 28}},
    {kUnnamed,        kPageUp,         theme::kPicture,    {9, 5, 18, 18}, {}, art::TreePageUp},
    {kPageDown,       kTreeCard,       kTile,              {52, 528, 36, 28}},
    {kUnnamed,        kPageDown,       theme::kPicture,    {9, 5, 18, 18}, {}, art::TreePageDown},
    {kExpandAll,      kTreeCard,       theme::kToolButton, {102, 528, 0, 28}, strings::ExpandAll, art::ExpandAllIcon},
    {kItemHelpCard,   kRoot,           theme::kCard,       {12, 676, 616, 80}},
    {kUnnamed,        kItemHelpCard,   theme::kPicture,    {12, 27, 26, 26}, {}, art::HelpIcon},
    {kItemHelp,       kItemHelpCard,   kItemHelpText,      {50, 4, 554, 72}},
    {kFavouritesCard, kRoot,           theme::kCard,       {640, 100, 372, 470}},
    {kFavourites,     kFavouritesCard, theme::kRowList,    {8, 8, 358, 454}},
    {kHelpCard,       kRoot,           theme::kCard,       {640, 582, 372, 127}},
    {kUnnamed,        kHelpCard,       kHelp,              {14, 4, 346, 119}, strings::TreeMapHelp},
    {kButtons,        kRoot,           theme::kGroup,      {640, 721, 372, theme::kButtonHeight}},
    {kRecover,        kButtons,        kSmallButton,       {0, 0, 128}, strings::RecoverFavourites},
    {kDeleteAll,      kButtons,        kSmallButton,       {136, 0, 114}, strings::DeleteAllFavourites},
    {kExit,           kButtons,        kSmallButton,       {258, 0, 114}, strings::TreeMapExit},
};
// clang-format on

Text TextOf(Favourite favourite, StringId Control::*which) {
  const Control* control = favourite.FindControl();
  return control ? textui::StripEscapes(engine::GetText(control->handle, control->*which)) : Text();
}

// A favourite names no formset, so only the board's pages can be offered.
bool IsOffered(const Page& page) { return IsBoardForm(page, page.form_id); }

const Page* FindPageToExpand(const Control& reference) {
  const Page* page = FindPageByKey(reference.destination);
  const bool expands =
      page && IsOffered(*page) &&
      std::count(std::begin(kExcludedForms), std::end(kExcludedForms), page->form_id) == 0;
  return expands ? page : nullptr;
}

class TreeMap : public Screen {
 public:
  TreeMap() : Screen(Kind::Page, {}) {
    AddBrandHeader(root(), strings::AdvancedModeTitle);
    BuildLayout(root(), kLayout);
    root().SetAttribute(Attribute::NavigationMode, ui::NavigationMode::TabCycle);
    Node(kPageUp).OnActivate([this] { TurnTreePage(ActionKind::PageUp); });
    Node(kPageDown).OnActivate([this] { TurnTreePage(ActionKind::PageDown); });
    Node(kExpandAll).OnActivate([this] { ToggleExpandAll(); });
    Node(kRecover).OnActivate([this] {
      FavouriteList().RecoverDefaultFavourites();
      RebuildFavouritesList();
    });
    Node(kDeleteAll).OnActivate([this] {
      FavouriteList().DeleteAllFavourites();
      RebuildFavouritesList();
    });
    Node(kExit).OnActivate([this] { Close(); });
  }

  void Open() {
    BuildPageList();
    RebuildFavouritesList();
    Show();
    // Into the tree, however the map was opened: the click on a button that opens it chose no page.
    if (ShowTreePage(form::kMain)) tree_->Focus();
  }

  void OnSettingsEvent(SettingsEvent event) override {
    if (event == SettingsEvent::SavedFromChangeList && IsError(FavouriteList().Save())) {
      ShowError(strings::SaveFailedMessage);
    }
  }

 private:
  void BuildPageList() {
    Node(kPages).RemoveChildren();
    for (const engine::PageIndex index : ListTabPages()) {
      const Page& page = *FindPageByKey(index);
      if (!IsOffered(page) || page.form_id == form::kFavourites) continue;
      Node(kPages)
          .Append(kPageEntry, kPageEntryBox, page.form_id)
          .SetValue(GetPageTitle(index))
          .On(ChangeKind::Select,
              [this, form_id = page.form_id](ChangeEvent& event) {
                SelectTreePage(form_id, event.IsClick());
              })
          .On(ChangeKind::FocusGained,
              [this, form_id = page.form_id](ChangeEvent&) { ShowTreePage(form_id); });
    }
  }

  // Shows the page's tree and moves the focus into it, unless a click chose the page: the keys
  // then stay in the list of pages, where the click went.
  void SelectTreePage(efi::FormId form_id, bool clicked) {
    if (ShowTreePage(form_id) && !clicked) tree_->Focus();
  }

  // The tree follows the focus down the list of pages, which keeps it.
  bool ShowTreePage(efi::FormId form_id) {
    const Page* page = FindPageByFormId(form_id);
    if (!page) return false;
    PageNode& trees = Node(kTrees);
    tree_ = trees.FindPageNodeById(form_id);
    if (!tree_) {
      tree_ = &trees.Append(theme::kRowList, kTreeBox, form_id);
      std::vector<const Page*> path;
      BuildPageTree(*tree_, *page, path);
    }
    for (const Ref<PageNode>& tree : trees.children()) tree->SetVisible(tree == tree_);
    for (const Ref<PageNode>& entry : Node(kPages).children()) {
      const bool current = entry->key() == form_id;
      entry->SetAttribute(Attribute::Background, current ? theme::kLine : gfx::kTransparent);
    }
    trees.RefreshPageNode();
    ui::FlushUpdateQueue();
    return true;
  }

  // `path` holds the pages that are being expanded: a reference back to one stays closed.
  void BuildPageTree(PageNode& parent, const Page& page, std::vector<const Page*>& path) {
    path.push_back(&page);
    for (const Control* control : page.controls) {
      if (!CanBeFavourite(*control)) continue;
      const bool is_reference = control->kind == engine::ControlKind::Reference;
      PageNode& item = AddTreeItem(parent, Favourite::Of(*control));
      item.SetAttribute(Attribute::Collapsible, is_reference);
      const Page* destination = is_reference ? FindPageToExpand(*control) : nullptr;
      if (destination && std::count(path.begin(), path.end(), destination) == 0) {
        BuildPageTree(item, *destination, path);
      }
    }
    path.pop_back();
  }

  PageNode& AddTreeItem(PageNode& parent, Favourite favourite) {
    PageNode& item = parent.Append(kTreeItem, {.width = kTreeBox.width});
    tree_items_.push_back({&item, favourite});
    return item.SetValueSource([favourite] { return TextOf(favourite, &Control::prompt); })
        .OnActivate([this, favourite] { AddFavourite(favourite); })
        .On(ChangeKind::Help, [this, favourite](ChangeEvent& event) {
          // Without a value the focus came in; with one it went on to something else.
          Node(kItemHelp).SetValue(event.value.IsEmpty() ? TextOf(favourite, &Control::help)
                                                         : Text());
        });
  }

  void TurnTreePage(ActionKind action) {
    if (!tree_) return;
    if (ui::View* branch = tree_->view()->focus().current_child()) branch->OnKey(action);
  }

  void ToggleExpandAll() {
    if (!tree_) return;
    all_expanded_ = !all_expanded_;
    tree_->view()->BroadcastNotify(all_expanded_ ? ui::Notify::Expand : ui::Notify::Collapse);
    tree_->ItemAs<ui::VerticalListContainer>()->ResetScroll();
    PageNode& button = Node(kExpandAll);
    button.SetText(all_expanded_ ? strings::CollapseAll : strings::ExpandAll);
    for (const Attribute state : {Attribute::Icon, Attribute::HotIcon, Attribute::HoverHotIcon}) {
      button.SetAttribute(state, all_expanded_ ? art::CollapseAllIcon : art::ExpandAllIcon);
    }
  }

  void AddFavourite(Favourite favourite) {
    if (!FavouriteList().AddFavourite(favourite)) return;
    AddEntry(favourite).RefreshPageNode();
    ui::FlushUpdateQueue();
    Node(kFavourites).view()->OnKey(ActionKind::ScrollToEnd);
  }

  void RebuildFavouritesList() {
    PageNode& list = Node(kFavourites);
    list.RemoveChildren();
    for (const Favourite favourite : FavouriteList().ListPresent()) AddEntry(favourite);
    list.RefreshPageNode();
    if (list.item()) list.ItemAs<ui::VerticalListContainer>()->ResetScroll();
  }

  PageNode& AddEntry(Favourite favourite) {
    PageNode& entry = Node(kFavourites).Append(kFavouriteEntry, {.width = kFavouriteWidth});
    return entry.SetValue(TextOf(favourite, &Control::prompt))
        .OnNumber([this, &entry, favourite](uint64_t request) {
          if (request == ui::IconTextItem::kRemove) {
            return RemoveSelectedFavourite(entry, favourite);
          }
          if (const Control* control = favourite.FindControl()) Frame().GoToControl(*control);
        });
  }

  void RemoveSelectedFavourite(PageNode& entry, Favourite favourite) {
    if (!FavouriteList().RemoveFavouriteByControl(favourite)) return;
    PageNode& list = Node(kFavourites);
    const size_t position =
        std::find(list.children().begin(), list.children().end(), &entry) - list.children().begin();
    list.RemoveChildNode(entry);
    if (list.children().empty()) return FocusByDefault();
    list.children()[position == 0 ? 0 : position - 1]->Focus();
  }

  // F4 goes to the setting of a tree item as it does from a favourite.
  bool OnKey(const KeyRecord& key) override {
    if (key.scan_code != efi::ScanCode::F4 || key.modifiers() != 0) return false;
    const PageNode* focused = FocusedNode();
    for (const auto& [item, favourite] : tree_items_) {
      if (item != focused) continue;
      if (const Control* control = favourite.FindControl()) Frame().GoToControl(*control);
      return true;
    }
    return false;
  }

  void FocusByDefault() override {
    if (!tree_ || !tree_->Focus()) Screen::FocusByDefault();
  }

  struct TreeItem {
    const PageNode* node;  // Trees are never taken down once built.
    Favourite favourite;
  };

  PageNode* tree_ = nullptr;  // The one on show.
  std::vector<TreeItem> tree_items_;
  bool all_expanded_ = false;
};

}  // namespace

void PrepareFavourites() {
  FavouriteList().LoadFavourites();
  // It has to hear of a save even if it is never opened.
  Screens().Shared<TreeMap>();
}

void OpenTreeMap() { Screens().Shared<TreeMap>().Open(); }

void BuildFavouritesPageRows(PageNode& list) {
  for (const Favourite favourite : FavouriteList().ListPresent()) {
    AppendSetupRow(list, *favourite.FindControl());
  }
}

}  // namespace setup
