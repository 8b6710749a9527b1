#pragma once

#include "engine/textui/application/frame.h"
#include "engine/textui/application/menu_strip_control.h"
#include "engine/textui/objects/subtitle_control.h"

namespace textui {

// One form on the screen: title, page strip, controls, item help, key legend and version line.
class TextPage : public SetupObject {
 public:
  TextPage(Application& application, const engine::Page& record);

  const engine::Page& record() const { return record_; }
  TextFrame& main_frame() { return main_; }

  void Draw() override;
  // A modal page clears the keys that it has no use for.
  bool HandleAction(Action& action) override;

 private:
  void AddControls();
  void DrawBackdrop() const;
  void DrawTextFrames();
  void UpdateHelpFrame();
  bool HandleInFrames(Action& action);

  Application& application_;
  const engine::Page& record_;
  TextFrame main_;
  MenuStripControl strip_;
  SubtitleControl help_;
};

}  // namespace textui
