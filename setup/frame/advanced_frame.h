#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/model/page.h"
#include "setup/frame/main_screen.h"

namespace engine {
struct PageChanges;
}

namespace setup {

class MenuPage;

// The main screen: a tab for each top-level page, one page of rows, its help, and the monitor.
class AdvancedFrame : public MainScreen {
 public:
  AdvancedFrame();
  ~AdvancedFrame() override;

  // Shows the frame at the page that the boot flow asked for.
  void ShowStartPage();
  // Opens any page, under its own tab; or under the favourites when it is reached from them.
  void GoToMenuPage(engine::PageIndex index);
  // Shows the frame at the control's own page, with the focus on its row.
  void GoToControl(const engine::Control& control);
  // Goes back, if this page is on show and is not a tab's own.
  void LeaveSubPage(engine::PageIndex index);
  // The same, in the main loop's next pass, for a driver that asks in the middle of a callback. A
  // later request replaces an earlier one.
  void LeaveSubPageSoon(engine::PageIndex index) { page_to_leave_ = index; }
  // Once a pass of the main loop: leaves the page that LeaveSubPageSoon named.
  void LeaveDeferredSubPage();
  // For when the page's list of rows, not only their values, may have changed.
  void RebuildPageItems();
  engine::PageIndex current_page() const;

  void ShowHelp(Text help);

  void Refresh() override;
  gfx::Rect ReadingArea() const override;
  // Once, at the end of the loop's pass, however often it is asked for.
  void RefreshSoon();
  void OnSettingsEvent(SettingsEvent event) override;

  // Drivers brought, changed or took away formsets: rows built from those pages are out of date.
  void OnPagesChanged(const engine::PageChanges& changes);
  // A refresh group reloaded a control's value: the page shows it in the next frame.
  void OnControlRefreshed(const engine::Control& control);

 private:
  using Path = std::vector<engine::PageIndex>;

  // A page on the way from a tab to the page on show.
  struct Step {
    engine::PageIndex page;
    NodeKey focused_row = kUnnamed;
  };

  // Choosing a tab again returns to the sub-page that it was left at.
  struct Tab {
    engine::PageIndex page() const { return trail.front().page; }

    PageNode* button;
    std::vector<Step> trail;
  };

  void BuildTabs();
  void ChooseTab(size_t index);
  void SelectTab(size_t index);
  void Walk(const Path& path, NodeKey row);
  bool GoBack();
  void ShowPage(bool with_transition);
  void RememberFocus();
  bool IsOnFavourites() const;

  void OnShow() override;
  void OnBack() override;
  void OnHotKey(textui::HotKey key) override;
  void FocusByDefault() override;

  std::vector<Tab> tabs_;
  size_t current_tab_ = 0;
  Weak<MenuPage> page_;
  Weak<MenuPage> outgoing_page_;
  std::optional<engine::PageIndex> page_to_leave_;
  std::string language_;  // That the page was built in.
  PageNode* help_ = nullptr;
  PageNode* help_icon_ = nullptr;
  Ref<ui::UiObject> deferred_refresh_;
};

AdvancedFrame& Frame();

}  // namespace setup
