#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "tests/host/fake/machine.h"
#include "tests/host/gfx/pictures.h"
#include "tests/host/ui_runtime/visible_texts.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/input_manager.h"

namespace ui {

using fake::Button;
using fake::Key;

// What the fake display shows.
Ref<gfx::Bitmap> CaptureDisplay();

// An empty 1024 x 768 desktop with the board's fonts and pictures. The test itself runs the loop
// passes, so everything is synchronous, and each input returns once its effects are drawn. For code
// that runs a loop of its own, use machine.Start and machine.Press.
class UiFixture : public testing::Test, private PointerSourcePort {
 public:
  UiFixture();

  // The desktop's content view.
  View& Content() { return ActiveDesktop().ChildHost(); }

  // A plain view on `parent`.
  static View& AddView(View& parent, const gfx::Rect& place,
                       gfx::Colour background = gfx::kTransparent);

  // Runs passes until nothing is left to draw, without waiting for animations.
  void Draw();
  // Runs passes until no animation runs either; gives up on endless ones after two seconds.
  void Settle();
  void RunFor(uint32_t milliseconds);

  template <typename... Keys>
  void Press(Keys... keys) {
    for (const Key key : {Key(keys)...}) PressOne(key);
  }
  void Type(TextView text);

  void MovePointer(gfx::Point point);
  void HoldButton(Button button);  // Button::None releases.
  void Click(gfx::Point point, Button button = Button::Left);
  void Click(const View& view, Button button = Button::Left);  // In its middle.
  void ClickText(TextView text);                               // Fails when it is not shown.
  void Drag(gfx::Point from, gfx::Point to, int steps = 4);
  void TurnWheel(int steps_up);

  // The display, once everything is drawn.
  Ref<gfx::Bitmap> Screenshot();
  gfx::Colour PixelAt(gfx::Point point);

  fake::Machine machine;

 private:
  std::optional<PointerState> ReadState() override;
  void PressOne(Key key);
  void Report(const PointerState& state);

  PointerState pointer_;
  std::deque<PointerState> reports_;
};

}  // namespace ui
