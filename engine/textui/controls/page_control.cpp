#include "engine/textui/controls/page_control.h"

#include "engine/core/strings/hii_strings.h"
#include "engine/textui/layout_metrics.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {

using engine::ConditionState;
using engine::EvaluateControlCondition;

PageControl::PageControl(Application& application, engine::Control record)
    : application_(application),
      record_(std::move(record)),
      refresh_countdown_(record_.refresh_interval) {}

bool PageControl::IsShown() const {
  const ConditionState state = EvaluateControlCondition(record_);
  return state == ConditionState::Normal || state == ConditionState::GrayedOut;
}

bool PageControl::SetFocus(bool focused) {
  if (focused && (!TakesFocus() || EvaluateControlCondition(record_) != ConditionState::Normal)) {
    return false;
  }
  if (!focused) EndEditing();
  focused_ = focused;
  return true;
}

int PageControl::ControlHeight() const { return CountWrappedLines(Prompt(), PromptArea().width); }

void PageControl::Draw() {
  if (!IsShown()) return;
  grayed_ = EvaluateControlCondition(record_) == ConditionState::GrayedOut;
  DrawContent();
  MarkOwnRows();
}

bool PageControl::HandleAction(Action& action) {
  if (action.ticks()) return !RefreshWaits() && CountDown() && Refresh();
  return focused_ && !IsLocked() && HandleInput(action);
}

bool PageControl::CountDown() {
  if (refresh_countdown_ == 0 || --refresh_countdown_ != 0) return false;
  refresh_countdown_ = record_.refresh_interval;
  return true;
}

Text PageControl::TextOf(StringId id) const { return engine::GetText(record_.handle, id); }

CellColour PageControl::ColourFor(CellColour focused_foreground, CellColour foreground) const {
  if (grayed_) return WithForeground(attribute(), kDarkGrey);
  return WithForeground(attribute(), focused_ ? focused_foreground : foreground);
}

CellColour PageControl::PromptColour() const {
  return ColourFor(colours_.focused_prompt, colours_.unfocused_prompt);
}

CellColour PageControl::ValueColour() const {
  return ColourFor(colours_.selected_foreground, colours_.unselected_foreground);
}

CellRect PageControl::AreaBeforeValue() const {
  const CellRect whole = area();
  return {whole.column, whole.row, Metrics().value_column - whole.column, whole.height};
}

CellRect PageControl::ValueArea() const {
  const CellRect whole = area();
  const int offset = Metrics().value_column;
  return {whole.column + offset, whole.row, whole.width - offset, whole.height};
}

void PageControl::DrawFitted(CellRect area, TextView text, CellColour attribute) {
  if (area.height > 1) return TheTextScreen().DrawWrappedText(area, text, attribute);
  TheTextScreen().DrawText(area.column, area.row, CutToWidth(text, area.width), attribute);
}

bool PageControl::IsSelect(const Action& action) const {
  return action.KindWithin(area()) == ActionKind::Select;
}

}  // namespace textui
