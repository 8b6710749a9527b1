#include "engine/textui/controls/static_controls.h"

#include <algorithm>

#include "engine/core/builder/control_defaults.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/values/control_value.h"
#include "engine/textui/application/application.h"
#include "engine/textui/layout_metrics.h"
#include "engine/textui/screen/glyphs.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {
namespace {

Status TellDriver(const engine::Control& control) {
  if (!control.has_callback) return Status::Success;
  engine::SaveControlOldValue(nullptr);
  return engine::CallControlCallback(control, engine::CallbackRequest::Change);
}

}  // namespace

// Black, since the scheme gives a subtitle a background only.
void HeadingControl::DrawContent() { DrawPrompt(ColourFor(0, 0)); }

Text TextControl::SecondText() const { return TextOf(engine::GetTextValue(record().opcode)); }

int TextControl::ControlHeight() const {
  return std::max(PageControl::ControlHeight(), CountWrappedLines(SecondText(), ValueArea().width));
}

void TextControl::DrawContent() {
  const CellColour colour = ColourFor(colours().foreground, colours().foreground);
  DrawPrompt(colour);
  DrawFitted(ValueArea(), SecondText(), colour);
}

bool LabelControl::HandleInput(Action& action) {
  if (!IsSelect(action)) return false;
  Activate();
  return true;
}

void ActionControl::Activate() {
  if (record().reset_required) engine::TheEngineState().RequestReset();
  engine::KeepDriverValueIfRefused(engine::RouteActionConfig(record()));
  engine::KeepDriverValueIfRefused(TellDriver(record()));
}

bool ActionControl::Refresh() {
  const bool periodic =
      engine::FindConditionScope(record().opcode) == engine::kPeriodicActionMarker;
  return !periodic || !record().has_callback || !IsError(engine::CallActionCallback(record()));
}

void ResetControl::Activate() {
  IgnoreStatus(
      engine::ApplyControlDefaultsById(record(), engine::GetResetDefaultId(record().opcode)),
      "a default that cannot be worked out leaves its control as it was, and the page shows that");
}

void SubmenuControl::DrawContent() {
  const CellColour colour = ColourFor(colours().focused_prompt, kBlue);
  TheTextScreen().DrawText(area().column - LayoutMetrics::kControlMargin, area().row,
                           Text{glyph::kRightPointer, u' '}, colour);
  DrawPrompt(colour);
}

void SubmenuControl::Activate() {
  application().OpenPage(record().destination, record().destination_question);
  const Status answer = TellDriver(record());
  if (IsError(answer) && answer != Status::Unsupported) {
    return application().OpenPage(record().page);
  }
  const bool forms_withdrawn = record().has_callback && !engine::GetDriverHandle(record().handle);
  if (forms_withdrawn) return;

  // A driver that needs configuring makes its form the destination.
  const engine::PageIndex destination = record().destination;
  engine::BootManager().BootOverride(mutable_record());
  if (record().destination != destination) application().OpenRebuiltPage(record().destination);
}

}  // namespace textui
