#include "engine/textui/application/application.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/saving/queries.h"
#include "engine/core/saving/save.h"
#include "engine/core/variables/default_caches.h"
#include "engine/textui/application/frame_layout.h"
#include "engine/textui/application/page.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/input/key_actions.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/scope_guard.h"
#include "strings/textui.h"

namespace textui {
namespace {

using engine::PageIndex;

std::unique_ptr<Application>& Slot() { return Singleton<std::unique_ptr<Application>>(); }

bool IsPresent(PageIndex index) {
  const engine::Page* page = engine::FindPage(index);
  return page && (page->IsPresent() || index == engine::kRootPage);
}

// The lines of the key legend that answer a click.
enum LegendLine { kHelpLine = 4, kPreviousValuesLine, kDefaultsLine, kSaveLine, kExitLine };

}  // namespace

Result<Application*> Application::Create(HotKeyHandler on_hot_key) {
  if (!IsPresent(engine::kRootPage)) return Status::OutOfResources;
  Slot().reset(new Application(std::move(on_hot_key)));
  return Instance();
}

void Application::Destroy() {
  // An image booted from one of its controls may be the one that tears the engine down.
  if (Instance() && Instance()->handling_action_) return Instance()->set_exit_requested(true);
  Slot().reset();
}

Application* Application::Instance() { return Slot().get(); }

Application::Application(HotKeyHandler on_hot_key) : on_hot_key_(std::move(on_hot_key)) {
  OpenFirstPage();
}

Application::~Application() = default;

TextPage& Application::PageAt(PageIndex index) {
  if (index >= pages_.size()) pages_.resize(index + 1);
  if (!pages_[index]) pages_[index] = std::make_unique<TextPage>(*this, *engine::FindPage(index));
  return *pages_[index];
}

bool Application::IsEditing() { return CurrentPage().main_frame().HasActiveItem(); }

void Application::EndEditing() {
  if (IsEditing()) CurrentPage().main_frame().focused()->EndEditing();
}

void Application::OpenFirstPage() {
  const std::vector<PageIndex> tabs = TopLevelPages();
  SelectTopLevelPage(tabs.empty() ? engine::kRootPage : tabs.front());
}

void Application::OpenPage(PageIndex index, efi::QuestionId question) {
  if (!IsPresent(index)) return;
  current_page_ = index;
  if (question != 0) CurrentPage().main_frame().FocusQuestion(question);
  MarkPageChanged();
}

void Application::OpenRebuiltPage(PageIndex index) {
  stale_pages_.push_back(index);
  OpenPage(index);
}

// The history begins anew with the page, so that Esc leads back to it from the pages that it opens.
void Application::SelectTopLevelPage(PageIndex index) {
  OpenPage(index);
  history_.Clear();
  history_.RecordPageVisit(CurrentPage().record());
}

bool Application::LeavePage() {
  const engine::Page& page = CurrentPage().record();
  const std::optional<PageIndex> previous = history_.FindPageInHistory(page);
  if (page.parent == engine::kRootPage) {
    if (previous) OpenPage(*previous);
    return previous.has_value();
  }
  if (page.parent == page.index) return false;
  if (engine::CheckPageInconsistency(page)) return true;
  CurrentPage().main_frame().FocusFirst();
  OpenPage(previous.value_or(page.parent));
  return true;
}

void Application::Draw() {
  CurrentPage().Draw();
  page_changed_ = false;
}

bool Application::HandleAction(Action& action) {
  const ScopedValue handling(handling_action_, true);
  const PageIndex page_before = current_page_;
  bool handled = CurrentPage().HandleAction(action) || HandleHotKey(action) ||
                 HandleMouseRegions(action) || (action.key() && IsLockOrModifierKey(*action.key()));
  handled |= ApplyPageChanges();
  if (current_page_ != page_before) history_.RecordPageVisit(CurrentPage().record());
  return handled;
}

// Between actions, when no control is running, and not under the user's fingers.
bool Application::ApplyPageChanges() {
  if (IsEditing()) return false;
  const engine::PageChanges changes = engine::ApplyPackageChanges();
  for (const auto& indexes : {changes.removed, changes.built, std::exchange(stale_pages_, {})}) {
    for (PageIndex index : indexes) RebuildPage(index);
  }
  if (!IsPresent(current_page_)) OpenFirstPage();
  return !changes.empty();
}

void Application::RebuildPage(PageIndex index) {
  if (index >= pages_.size() || !pages_[index]) return;
  const std::unique_ptr<TextPage> old = std::move(pages_[index]);
  const PageControl* focused = old->main_frame().focused();
  if (index == current_page_) OpenPage(index, focused ? focused->record().question_id : 0);
}

bool Application::HandleHotKey(Action& action) {
  const std::optional<HotKey> hot_key = action.key() ? FindHotKey(*action.key()) : std::nullopt;
  if (!hot_key) return false;
  if (on_hot_key_) on_hot_key_(*hot_key);
  action.Clear();
  return true;
}

// A click that an area takes is used up, whatever the area did with it.
bool Application::HandleMouseRegions(Action& action) {
  const FrameLayout& layout = CurrentLayout();
  const bool layout_fits = TheTextScreen().columns() == layout.title.width &&
                           TheTextScreen().rows() == layout.bottom_line.bottom();
  if (!action.mouse() || !layout_fits || CurrentPage().record().modal) return false;

  const engine::MouseRecord& mouse = *action.mouse();
  const ActionKind kind = action.Kind();
  if (!action.IsMouseOutside(layout.main_region)) {
    if (mouse.event == engine::MouseEvent::RightClick) OnMainAreaClick();
  } else if (!action.IsMouseOutside(layout.legend_region)) {
    if (kind == ActionKind::MouseClick || kind == ActionKind::Select) {
      OnLegendAreaClick(mouse.row - layout.legend_region.row);
    }
  } else if (action.IsMouseOutside(layout.help_region)) {
    return false;
  }
  action.Clear();
  return true;
}

void Application::OnMainAreaClick() { exit_requested_ = engine::DiscardAndExit(); }

void Application::OnLegendAreaClick(int line) {
  if (current_page_ == engine::kRootPage && line < kSaveLine) return;
  switch (line) {
    case kHelpLine:
      ShowQueryPopup(strings::GeneralHelpTitle, strings::GeneralHelpText,
                     {MessageBoxButtons::Ok, TextAlignment::Left});
      break;
    case kPreviousValuesLine:
      engine::DiscardChanges(&engine::kLoadPreviousQuery);
      break;
    case kDefaultsLine:
      engine::Hooks().load_defaults.RunOr(engine::LoadDefaultValues, engine::StandardDefaults(),
                                          &engine::kLoadOptimizedQuery);
      break;
    case kSaveLine:
      exit_requested_ = engine::SaveChanges(&engine::kSaveAndExitQuery);
      if (exit_requested_) engine::TheEngineState().RememberSave();
      break;
    case kExitLine:
      HandleDynamicPageExit();
      break;
  }
}

void Application::HandleDynamicPageExit() {
  if (CurrentPage().record().parent == engine::kRootPage) {
    exit_requested_ = engine::DiscardAndExit();
  } else {
    LeavePage();
  }
}

}  // namespace textui
