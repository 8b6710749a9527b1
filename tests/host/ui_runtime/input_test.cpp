#include "platform/services.h"
#include "tests/host/ui_runtime/probe.h"
#include "tests/host/ui_runtime/ui_fixture.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/runtime/input/pointer_handler.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/time/timer_manager.h"

namespace ui {
namespace {

class Input : public UiFixture {
 protected:
  Probe& Add(View& parent, const char* name, const gfx::Rect& place) {
    return Create<Probe>(parent, name, log, place);
  }

  EventLog log;
  Probe& page = Add(Content(), "page", {100, 100, 500, 200});
  Probe& a = Add(page.view(), "a", {0, 0, 100, 50});
  Probe& b = Add(page.view(), "b", {100, 0, 200, 50});
  FocusDispatcher& focus = FocusOrder();
};

TEST_F(Input, OnlyAReleaseNearAnUnmovedPressClicks) {
  Click({110, 120});
  EXPECT_EQ(log.Take(), "a.over a.down a.up a.click a.over");
  EXPECT_EQ(a.last_press, (gfx::Point{10, 20}));

  Drag({110, 120}, {115, 120}, 1);
  EXPECT_EQ(log.Take(), "a.over a.down a.drag a.up a.over");

  for (const auto& [distance, events] :
       {std::pair{20, "a.down a.up a.click"}, {21, "a.down a.up"}}) {
    Pointer().OnLeftPress({110, 120});
    Pointer().OnLeftRelease({110, 120 + distance});
    EXPECT_EQ(log.Take(), events);
  }
}

TEST_F(Input, HoverFollowsThePointerAlsoAfterOtherButtons) {
  Click({110, 120}, Button::Right);
  MovePointer({210, 120});
  EXPECT_EQ(log.Take(), "a.over a.over a.leave b.over");

  HoldButton(Button::Left);
  HoldButton(Button::Middle);
  EXPECT_EQ(log.Take(), "b.down b.up b.click b.third");
}

TEST_F(Input, EventsClimbPastPlainViewsButAClickStopsThere) {
  AddView(a.view(), {0, 0, 10, 10}).focus().SetTakesPointerInput(true);
  AddView(page.view(), {0, 0, 400, 100});  // Lies over everything, and takes no input.
  Click({105, 105});
  EXPECT_EQ(log.Take(), "a.over a.down a.up a.over");
}

TEST_F(Input, AClickMovesTheFocusOnlyWhenSomethingHasIt) {
  AddFocusItem(a.view(), true);
  AddFocusItem(b.view(), true);
  Click(b.view());
  EXPECT_EQ(focus.focused_view(), nullptr);

  SetFocus(&a.view());
  log.Take();
  Click(b.view());
  EXPECT_EQ(log.Take(), "b.over b.down a.away b.up a.lost b.gained b.click b.over");
  SetFocus(&b.view());
  EXPECT_EQ(log.Take(), "b.lost b.gained");

  // A click on a part of an item, as on a row of a list, focuses the item that holds it.
  View& part = AddView(b.view(), {0, 0, 20, 20});
  part.focus().SetTakesPointerInput(true);
  SetFocus(&a.view());
  log.Take();
  Click(part);
  EXPECT_EQ(log.Take(), "b.leave b.over b.down a.away b.up a.lost b.gained b.over");
  Click(part);
  EXPECT_THAT(log.Take(), testing::Not(testing::HasSubstr("gained")));
  EXPECT_EQ(focus.focused_view(), &b.view());
}

TEST_F(Input, ACancelledPressIsReleasedWithoutAClickAndEndsDrags) {
  struct Follower : PointerListener {
    void OnPointerMove(gfx::Point point) override { last = point; }
    gfx::Point last;
  } follower;
  page.view().SetPosition(0, 0);
  follower.StartListening();
  MovePointer({3, 4});
  HoldButton(Button::Left);
  CancelPointerPress();
  HoldButton(Button::None);
  MovePointer({5, 6});
  EXPECT_EQ(log.Take(), "a.over a.down a.up a.over a.over");
  EXPECT_EQ(follower.last, (gfx::Point{3, 4}));
}

TEST_F(Input, KeysGoToTheFocusThenUpwardsOrToTheDefaultView) {
  Windows().SetDefaultKeyView(&b.view());
  Press(Key::Enter);
  EXPECT_EQ(log.Take(), "b.key9");

  AddFocusItem(a.view(), true);
  AddFocusItem(b.view(), false);
  FocusFirstItem();
  a.takes_keys = false;
  Press(Key::Tab.With(efi::kLeftShift));
  TurnWheel(-1);
  EXPECT_EQ(log.Take(), "a.gained a.key8 page.key8 a.key4 page.key4");

  a.view().focus().SetKeyRedirect(true);
  Press(Key::Escape);
  EXPECT_EQ(log.Take(), "b.key13");
}

TEST_F(Input, TheBoardKeyboardIsDrainedAndBareModifiersAreNoKeys) {
  struct Keyboard : KeyCodeInputProtocol {
    static Status EFIAPI Read(KeyCodeInputProtocol* self, KeyRecord* key) {
      auto& waiting = static_cast<Keyboard*>(self)->waiting;
      if (waiting.empty()) return Status::NotReady;
      *key = waiting.front();
      waiting.pop_front();
      return Status::Success;
    }
    std::deque<KeyRecord> waiting;
  } keyboard{{.ReadKey = Keyboard::Read}};
  ASSERT_EQ(InstallProtocol<KeyCodeInputProtocol>(SystemTable().ConsoleInHandle, keyboard),
            Status::Success);
  Windows().SetDefaultKeyView(&a.view());

  keyboard.waiting = {{.toggle_state = efi::kKeyStateExposed},
                      {.scan_code = efi::ScanCode::Up},
                      {.scan_code = efi::ScanCode::Down},
                      {.character = u'x'}};
  RunFor(50);
  EXPECT_EQ(log.Take(), "a.key3");
  EXPECT_EQ(Inputs().last_key().scan_code, efi::ScanCode::Up);
}

TEST_F(Input, TheFocusListIsSearchedAndEditedInScreenOrder) {
  std::array<View*, 5> v;
  for (View*& view : v) view = &Content().CreateChild();
  const auto order = [&] {
    std::string walked;
    for (View* view = focus.MoveFocus(FocusMove::FirstFocusable); view;
         view = focus.MoveFocus(FocusMove::Next)) {
      SetFocus(view);
      walked += std::to_string(std::find(v.begin(), v.end(), view) - v.begin());
    }
    return walked;
  };
  for (int i : {0, 1, 2}) AddFocusItem(*v[i], i != 0);
  EXPECT_EQ(focus.MoveFocus(FocusMove::First), v[0]);
  EXPECT_EQ(focus.MoveFocus(FocusMove::Next), nullptr);
  focus.EnsureFocus();
  EXPECT_EQ(focus.MoveFocus(FocusMove::Current), v[1]);
  EXPECT_EQ(focus.MoveFocus(FocusMove::Previous), nullptr);

  focus.InsertFocusItems(*v[1], std::array{v[4], v[3]});
  EXPECT_EQ(order(), "1432");
  focus.ReorderFocusItems(std::array{v[2], v[4], v[3]});
  EXPECT_EQ(order(), "1243");
  focus.RemoveFocusItems(std::array{v[4], v[3]});
  EXPECT_EQ(focus.focused_view(), nullptr);
  v[2]->RemoveFromParent();
  EXPECT_EQ(focus.MoveFocus(FocusMove::Last), v[1]);
}

// The sanitizer is the judge: a probe touches itself after its reaction has torn the page down.
TEST_F(Input, APageDestroyedInsideAnyHandlerHarmsNothing) {
  for (const std::string fatal : {"over", "leave", "down", "up", "drag", "click", "away", "third",
                                  "gained", "lost", "key9", "timer7"}) {
    SCOPED_TRACE(fatal);
    const Weak<View> frame = &Add(Content(), "frame", {0, 0, 400, 100}).view();
    std::vector<Timer> timers;
    for (int x : {0, 100}) {
      Probe& item = Add(*frame, "item", {x, 0, x + 100, 100});
      item.takes_keys = false;
      item.reaction = [&](const std::string& event) {
        if (event == fatal && frame) frame->RemoveFromParent();
      };
      AddFocusItem(item.view(), true);
      frame->focus().SetCurrentChild(&item.view());
      SetCurrentHotView(&item.view());
      Windows().SetDefaultKeyView(&item.view());
      timers.push_back(Timers().AddViewTimer(item.view(), 1, 7));
    }

    FocusFirstItem();
    Click({150, 50});
    Drag({50, 50}, {60, 50});
    Click({50, 50}, Button::Middle);
    Press(Key::Enter);
    RunFor(200);
    EXPECT_FALSE(frame);
    EXPECT_EQ(focus.focused_view(), nullptr);
    EXPECT_EQ(CurrentHotView(), nullptr);
  }
}

}  // namespace
}  // namespace ui
