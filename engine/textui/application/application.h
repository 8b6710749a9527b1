#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/textui/application/page_history.h"
#include "engine/textui/input/hot_keys.h"
#include "engine/textui/objects/placed_object.h"
#include "platform/result.h"

namespace textui {

class TextPage;

// The text-mode setup utility, over the pages that the engine has prepared. The firmware runs the
// graphical setup instead and never creates it. Whoever does, drives it until exit_requested():
// Draw, flush the screen, HandleAction with the next action of a poller.
class Application : public SetupObject {
 public:
  using HotKeyHandler = std::function<void(HotKey)>;

  // The engine holds it from here on, until DestroyApplication. OutOfResources without any page.
  static Result<Application*> Create(HotKeyHandler on_hot_key);
  static void Destroy();
  // Null while there is none.
  static Application* Instance();

  ~Application() override;

  engine::PageIndex current_page() const { return current_page_; }
  bool exit_requested() const { return exit_requested_; }
  void set_exit_requested(bool requested) { exit_requested_ = requested; }

  // Something changed since the last Draw.
  bool page_changed() const { return page_changed_; }
  void MarkPageChanged() { page_changed_ = true; }

  bool IsEditing();
  void EndEditing();

  // Each of these does nothing for a page that is absent.
  void OpenPage(engine::PageIndex index, efi::QuestionId question = 0);
  void OpenRebuiltPage(engine::PageIndex index);
  void SelectTopLevelPage(engine::PageIndex index);

  // What Esc does: back to where the page was opened from, else to its parent. False for a page
  // with neither.
  bool LeavePage();

  void Draw() override;
  // The page comes first, since Esc is both its way back and a hot key.
  bool HandleAction(Action& action) override;

 private:
  explicit Application(HotKeyHandler on_hot_key);

  TextPage& PageAt(engine::PageIndex index);
  TextPage& CurrentPage() { return PageAt(current_page_); }
  void OpenFirstPage();
  bool ApplyPageChanges();
  void RebuildPage(engine::PageIndex index);

  bool HandleHotKey(Action& action);
  bool HandleMouseRegions(Action& action);
  void OnMainAreaClick();
  void OnLegendAreaClick(int line);
  void HandleDynamicPageExit();

  HotKeyHandler on_hot_key_;
  std::vector<std::unique_ptr<TextPage>> pages_;  // By page index; built when first shown.
  std::vector<engine::PageIndex> stale_pages_;
  PageHistory history_;
  engine::PageIndex current_page_ = engine::kRootPage;
  bool page_changed_ = true;
  bool exit_requested_ = false;
  bool handling_action_ = false;
};

}  // namespace textui
