/*
 * Builds the list of rows for the last page of a path and manages the focus within it.
 * AdvancedFrame makes a new MenuPage for each change, so nothing here updates the list in place.
 * Rows are identified by key: FindRowOf gives the key of the row in focus on the old page, and
 * FocusRow finds that row on the new one.
 */
#include "setup/frame/menu_page.h"

#include "art/setup.h"
#include "engine/core/strings/hii_strings.h"
#include "setup/favourites/tree_map.h"
#include "setup/frame/advanced_frame.h"
#include "setup/frame/setup_row.h"
#include "setup/model/pages.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/theme.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/containers/page_container.h"

namespace setup {
namespace {

using ui::Attribute;

constexpr Style kPage{.base = &theme::kGroup,
                      .attributes = {{Attribute::NavigationMode, ui::NavigationMode::PassThrough}}};
constexpr Style kRows{.base = &theme::kRowList, .attributes = {{Attribute::WholeRowsOnly, true}}};

// The help of the link that led from the page before to the page at the end of `path`.
Text FindLinkHelp(const std::vector<engine::PageIndex>& path) {
  // Needs a path of at least two pages; the constructor adds a back row only then.
  const engine::Page* parent = FindPageByKey(path[path.size() - 2]);
  if (!parent) return {};
  for (const engine::Control* control : parent->controls) {
    if (control->kind == engine::ControlKind::Reference && control->destination == path.back()) {
      // A help id has meaning only together with the handle of the control's own string package.
      return engine::GetText(control->handle, control->help);
    }
  }
  // The page before need not hold a link here, as when a hidden page was hung from the current
  // tab.
  return {};
}

// The row that leads back. A page opens with the focus on it, so it tells what the page is for.
class BackRow : public RowBar {
 public:
  explicit BackRow(Text help) : help_(std::move(help)) {}

 private:
  // Losing the focus clears the help, so that it does not linger beside another row.
  void OnFocusChanged(bool focused) override { Frame().ShowHelp(focused ? help_ : Text()); }

  Text help_;
};

}  // namespace

MenuPage::MenuPage(Box box, const std::vector<engine::PageIndex>& path,
                   std::function<void()> go_back)
    : PageNode(kPage, box), rows_(Append(kRows, {0, 0, box.width, box.height})) {
  // A tab's own page has nothing to go back to.
  if (path.size() > 1) AddBackRow(path, std::move(go_back));
  if (const engine::Page* page = FindPageByKey(path.back())) BuildPageItems(*page);
}

void MenuPage::AddBackRow(const std::vector<engine::PageIndex>& path,
                          std::function<void()> go_back) {
  // The slot page's own advice stands in for the link's help there.
  const engine::Page* shown = FindPageByKey(path.back());
  // ShowHelp puts in the advice only when the help is empty, so this row must bring none.
  const bool has_advice = shown && IsBoardForm(*shown, form::kGraphicsSlots);
  const auto bar = MakeRef<BackRow>(has_advice ? Text() : FindLinkHelp(path));
  rows_.AppendChildNode(bar);
  bar->AddLink(art::BackIcon)
      .SetAttribute(Attribute::Font, ui::kBoldFont)
      .SetValueSource([path] { return BuildPagePathText(path); })
      .OnActivate(std::move(go_back));
  // A gap of 7 with the line at 3 leaves 3 free on either side.
  rows_.Append(theme::kGroup, {0, 0, RowBar::kWidth, 7})
      .Append(theme::kRule, {0, 3, RowBar::kWidth, 1});
}

void MenuPage::BuildPageItems(const engine::Page& page) {
  bool headed = false;
  for (RowControl& row : ListRowControls(page)) {
    // One heading, above the first row with readouts. The test has to come before the control is
    // moved into its row.
    if (!headed && ShowsChannelReadouts(row.control)) {
      AppendReadoutHeading(rows_);
      headed = true;
    }
    rows_.AppendChildNode(MakeRef<SetupRow>(std::move(row)));
  }
  if (IsBoardForm(page, form::kFavourites)) BuildFavouritesPageRows(rows_);
  if (IsBoardForm(page, form::kGraphicsSlots)) ToolPages().BuildVgaSlotInfo(rows_);
}

void MenuPage::SlideIn() {
  ItemAs<ui::PageContainer>()->StartTransition(ui::PageTransition::SlideIn);
}

void MenuPage::FadeOut() {
  auto& container = *ItemAs<ui::PageContainer>();
  // Ends a slide that may still be running, as when tabs are changed quickly, before the fade
  // begins.
  container.OnTransitionEnded();
  container.StartTransition(ui::PageTransition::FadeOut);
  // Comes last, and FocusRow and FindRowOf must not be used afterwards: rows_ refers to one of
  // these children.
  AbandonChildren();
}

// A row that is gone or can't take the focus leaves it to the list as a whole.
bool MenuPage::FocusRow(NodeKey key) {
  PageNode* row = key == kUnnamed ? nullptr : rows_.FindPageNodeById(key);
  return (row && row->Focus()) || rows_.Focus();
}

NodeKey MenuPage::FindRowOf(const PageNode* node) const {
  while (node && node->parent() != &rows_) node = node->parent();
  // Null when the climb passed the root without meeting the list, so a node outside this page
  // gives kUnnamed.
  return node ? node->key() : kUnnamed;
}

}  // namespace setup
