#pragma once

#include "engine/core/conditions/conditions.h"
#include "engine/core/model/control.h"
#include "engine/textui/objects/placed_object.h"
#include "platform/text.h"

namespace textui {

class Application;

// A statement or question of a text-mode page. It works on its own copy of the control record,
// and pages are only rebuilt between actions, so it outlives whatever a driver's callback does.
class PageControl : public PlacedObject {
 public:
  PageControl(Application& application, engine::Control record);

  const engine::Control& record() const { return record_; }

  // Normal or grayed out.
  bool IsShown() const;

  // Refused unless the control is shown, not grayed out and of a kind that takes the focus.
  virtual bool SetFocus(bool focused);
  bool focused() const { return focused_; }

  // A popup or an edit in place is open: only this control is drawn, and nothing is refreshed.
  virtual bool IsEditing() const { return false; }
  virtual void EndEditing() {}

  // Rows that the control needs at its present column and width; at least 1.
  virtual int ControlHeight() const;

  void Draw() final;
  // Timer ticks reach every control; other actions only the focused one, unless it is locked.
  bool HandleAction(Action& action) final;

 protected:
  virtual void DrawContent() = 0;
  virtual bool HandleInput(Action&) { return false; }
  // The refresh interval has passed. True when the page should be drawn again.
  virtual bool Refresh() { return true; }
  // While this holds, the refresh interval does not run.
  virtual bool RefreshWaits() const { return IsEditing(); }
  virtual bool TakesFocus() const { return true; }
  virtual bool IsLocked() const { return false; }

  Application& application() const { return application_; }
  engine::Control& mutable_record() { return record_; }
  const engine::ColourScheme& colours() const { return colours_; }

  Text TextOf(StringId id) const;
  Text Prompt() const { return TextOf(record_.prompt); }

  // On the frame's background: dark grey when grayed out, else one of the two foregrounds.
  CellColour ColourFor(CellColour focused_foreground, CellColour foreground) const;
  CellColour PromptColour() const;
  CellColour ValueColour() const;

  // The prompt spans the control, unless a value column follows.
  virtual CellRect PromptArea() const { return area(); }
  CellRect AreaBeforeValue() const;
  CellRect ValueArea() const;

  void DrawPrompt(CellColour attribute) const { DrawFitted(PromptArea(), Prompt(), attribute); }
  // Cut on a single row, wrapped over several.
  static void DrawFitted(CellRect area, TextView text, CellColour attribute);

  bool IsSelect(const Action& action) const;

 private:
  bool CountDown();

  Application& application_;
  engine::Control record_;
  engine::ColourScheme colours_ = Colours();
  bool focused_ = false;
  bool grayed_ = false;  // As of the last draw.
  uint8_t refresh_countdown_;
};

}  // namespace textui
