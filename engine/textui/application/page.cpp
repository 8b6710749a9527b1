#include "engine/textui/application/page.h"

#include "engine/core/strings/hii_strings.h"
#include "engine/textui/application/application.h"
#include "engine/textui/application/frame_layout.h"
#include "engine/textui/controls/control_factory.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "strings/engine.h"
#include "strings/textui.h"

namespace textui {
namespace {

// What the root page shows in place of its own controls: prompt and help.
constexpr std::pair<StringId, StringId> kRootLabels[] = {
    {strings::LoadFailSafeTitle, strings::LoadFailSafeHelp},
    {strings::LoadOptimizedTitle, strings::LoadOptimizedHelp},
    {strings::SaveAndExitTitle, strings::SaveAndExitHelp},
    {strings::ExitWithoutSavingTitle, strings::ExitWithoutSavingHelp},
    {strings::SaveAndResetTitle, strings::SaveAndResetHelp},
    {strings::ResetWithoutSavingTitle, strings::ResetWithoutSavingHelp},
};

void DrawFixedText(CellRect area, StringId text, TextAlignment alignment, CellColour colours) {
  SubtitleControl frame;
  frame.SetArea(area);
  frame.SetAttribute(colours);
  frame.SetAlignment(alignment);
  frame.SetText(engine::GetText(text));
  frame.Draw();
}

}  // namespace

TextPage::TextPage(Application& application, const engine::Page& record)
    : application_(application),
      record_(record),
      main_(CurrentLayout().main),
      strip_(application, record) {
  strip_.SetArea(CurrentLayout().strip);
  strip_.SetAttribute(kBarColours);

  CellRect help = CurrentLayout().help;
  --help.width;
  help_.SetArea(help);
  help_.SetAttribute(kPageColours);
  help_.EnableScrolling();
  AddControls();
}

void TextPage::AddControls() {
  const auto add = [this](const engine::Control& record) {
    if (auto control = CreateControl(application_, record)) main_.AddControl(std::move(control));
  };
  if (record_.index != engine::kRootPage) {
    for (const engine::Control* control : record_.controls) add(*control);
    return;
  }
  for (const auto& [prompt, help] : kRootLabels) {
    add({.handle = engine::EngineHiiHandle(),
         .kind = engine::ControlKind::Label,
         .prompt = prompt,
         .help = help});
  }
}

void TextPage::Draw() {
  if (!main_.HasActiveItem()) {
    main_.LayoutFrameControls();
    DrawBackdrop();
    DrawTextFrames();
    strip_.Draw();
  }
  main_.Draw();
}

// Also wipes the message boxes, which leave themselves behind.
void TextPage::DrawBackdrop() const {
  const FrameLayout& layout = CurrentLayout();
  const Text blank = Repeated(u' ', layout.title.width);
  for (int row = layout.strip.bottom(); row < layout.bottom_line.row; ++row) {
    TheTextScreen().DrawText(0, row, blank, kPageColours);
  }
  TheTextScreen().MarkAllRowsChanged();
}

void TextPage::DrawTextFrames() {
  const FrameLayout& layout = CurrentLayout();
  DrawFixedText(layout.title, strings::TitleLine, TextAlignment::Centre, kTitleColours);
  DrawFixedText(layout.legend, strings::KeyLegend, TextAlignment::Left, kPageColours);
  DrawFixedText(layout.bottom_line, strings::VersionLine, TextAlignment::Centre, kBarColours);
  UpdateHelpFrame();
  help_.Draw();
}

// The help of the focused control, else an empty line.
void TextPage::UpdateHelpFrame() {
  const PageControl* focused = main_.focused();
  help_.SetText(focused ? engine::GetText(focused->record().handle, focused->record().help)
                        : engine::GetText(strings::EmptyLine));
}

bool TextPage::HandleAction(Action& action) {
  if (HandleInFrames(action)) return true;
  if (!record_.modal) return action.Kind() == ActionKind::Escape && application_.LeavePage();
  if (action.key()) action.Clear();
  return false;
}

bool TextPage::HandleInFrames(Action& action) {
  if (main_.HandleAction(action)) return true;
  if (!action.key()) return false;

  // An inconsistent question holds the user on its page, but the focus may still move.
  const ActionKind kind = action.Kind();
  const bool meaningful = kind != ActionKind::None || IsHotKeyStroke(*action.key());
  if (meaningful && engine::CheckPageInconsistency(record_)) action.Clear();
  return main_.Navigate(kind) || help_.HandleAction(action) || strip_.HandleAction(action);
}

}  // namespace textui
