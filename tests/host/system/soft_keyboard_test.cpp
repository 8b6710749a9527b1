#include "board/console/soft_keyboard.h"

#include <functional>

#include "platform/services.h"
#include "setup/keyboard/soft_keyboard_item.h"
#include "tests/host/system/setup_fixture.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/controls/drop_down_item.h"
#include "ui/widgets/controls/list_box_item.h"
#include "ui/widgets/item_host_port.h"

namespace {

class SoftKeyboardTest : public SetupTest {
 protected:
  static SoftKeyboardProtocol& Provider() { return *LocateProtocol<SoftKeyboardProtocol>(); }
  static std::optional<board::KeyCap> FindKey(TextView label) {
    return board::OnScreenKeyboard().FindKey(label);
  }

  static gfx::Rect Window() {
    uint32_t x, y, width, height;
    IgnoreStatus(Provider().GetPosition(&Provider(), 0, &y, &x),
                 "the test judges the step by what follows");
    IgnoreStatus(Provider().GetSize(&Provider(), &width, &height),
                 "the test judges the step by what follows");
    return gfx::Rect::FromSize(x, y, width, height);
  }
  static gfx::Rect KeyboardFrame() { return setup::SoftKeyboardItem::FrameAround(Window()); }

  void SwitchOnAt(gfx::Point size) {
    display().SetModes({{static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y)}}, 0);
    EnterSetup();
    ClickText(u"Keyboard");
    Settle();
  }

  // By its strip, sideways: it covers nothing that it did not cover before.
  void DragKeyboardAside() {
    const gfx::Rect frame = KeyboardFrame();
    Drag(frame.Centre().x, frame.top + 6, frame.Centre().x - 60, frame.top + 6);
    Settle();
  }

  void ClickKeys(std::initializer_list<TextView> labels) {
    for (const TextView label : labels) {
      const std::optional<board::KeyCap> key = FindKey(label);
      ASSERT_TRUE(key) << Narrow(label);
      Click(key->x + key->width / 2, key->y + key->height / 2);
    }
  }

  void ClickField(TextView prompt) { Click(700, ui::FindText(prompt).value().bounds.Centre().y); }
};

TEST_F(SoftKeyboardTest, AFieldBringsUpItsLayoutAndEnterPutsItAway) {
  EnterSetup();
  OpenPage({u"Tuning"});
  Choose(u"Overclock Tuner", u"Manual");
  EXPECT_FALSE(Provider().Shown);
  ClickField(u"CPU Core Ratio");
  Screenshot("numeric_keyboard");
  EXPECT_FALSE(FindKey(u"q"));
  ClickKeys({u"4", u"5", u"Back", u"2", u"Enter"});
  EXPECT_EQ(EditedSettings().core_ratio, 42);
  EXPECT_FALSE(Provider().Shown);
}

TEST_F(SoftKeyboardTest, SwitchedOnItOutlastsEditsAndStandsAsideForMessages) {
  EnterSetup();
  OpenPage({u"Tuning"});
  Choose(u"Overclock Tuner", u"Manual");
  ClickText(u"Keyboard");
  Screenshot("keyboard");
  ClickField(u"CPU Core Ratio");
  ClickKeys({u"4", u"0", u"Enter"});
  EXPECT_EQ(EditedSettings().core_ratio, 40);
  EXPECT_FALSE(FindKey(u"Shift"));  // The field is still in use.
  Press(Key::Down);
  ClickKeys({u"Shift"});
  EXPECT_TRUE(FindKey(u"Q"));

  ClickKeys({u"F5"});
  EXPECT_TRUE(Shows(u"Load Optimized Defaults?"));
  EXPECT_FALSE(Provider().Shown);
  ClickText(u"Cancel");
  EXPECT_TRUE(FindKey(u"q"));
  ClickText(u"Keyboard");
  EXPECT_FALSE(Provider().Shown);
}

TEST_F(SoftKeyboardTest, ItLeavesTheFieldAndTheScreensEdgesInSightAtEverySize) {
  const gfx::Point sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
  for (const gfx::Point size : sizes) {
    if (size.x != sizes[0].x) Reboot();
    display().SetModes({{static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y)}}, 0);
    EnterSetup();
    const gfx::Rect screen = gfx::Rect::FromSize(0, 0, size.x, size.y).Grown(-4);
    const auto expect_clear_of = [&](const gfx::Rect& field, const std::string& what) {
      ASSERT_TRUE(Provider().Shown) << what;
      const gfx::Rect frame = setup::SoftKeyboardItem::FrameAround(Window());
      EXPECT_TRUE(screen.Contains(frame)) << size.x << " " << what;
      EXPECT_FALSE(frame.Overlaps(field)) << size.x << " " << what;
    };
    // Each field's help is in sight too: there is room for that at every size.
    const std::pair<TextView, TextView> fields[] = {
        {u"Asset Tag", u"A name or inventory number"},
        {u"CPU Core Ratio", u"The core clock is the base clock"}};
    for (const auto& [prompt, help] : fields) {
      if (prompt == u"CPU Core Ratio") {
        OpenPage({u"Tuning"});
        Choose(u"Overclock Tuner", u"Manual");
      }
      Click(size.x * 6 / 10, ui::FindText(prompt).value().bounds.Centre().y);
      expect_clear_of(ui::FocusOrder().focused_view()->bounds(), Narrow(prompt));
      expect_clear_of(ui::FindTextContaining(help).value().bounds, Narrow(help));
      Screenshot("keyboard_" + std::to_string(size.x) + "_" + Narrow(prompt));
      Press(Key::Enter);
    }
    // A field at the foot of the screen sends it up above the field.
    for (const int top : {size.y - 60, size.y / 2}) {
      ui::View& field = ui::ActiveDesktop().ChildHost().CreateChild();
      field.SetPosition(size.x / 3, top);
      field.SetSize(size.x / 3, 30);
      ui::ItemHost().ShowForEdit(SoftKeyboardLayout::Text, field);
      expect_clear_of(field.bounds(), std::to_string(top));
      field.RemoveFromParent();
    }
  }
}

// Switched on, it has its F-key row; an edit field takes it away and its commit gives it back.
// Each step leaves the focus somewhere else, or the keyboard at another size, and the keyboard must
// get off the field of its own accord.
TEST_F(SoftKeyboardTest, SwitchedOnItNeverCoversTheFocusedFieldAtAnySize) {
  const std::pair<TextView, std::function<void()>> steps[] = {
      {u"a row near the top", [&] { FocusRow(u"System Language"); }},
      {u"a row near the foot", [&] { FocusRow(u"Asset Tag"); }},
      {u"typed into, without the F-key row",
       [&] {
         const gfx::Point middle = ui::FocusOrder().focused_view()->bounds().Centre();
         Click(middle.x, middle.y);
       }},
      {u"committed, with the F-key row again", [&] { Press(Key::Enter); }},
      {u"another page", [&] { OpenPage({u"Advanced"}); }},
      {u"the first page again", [&] { OpenPage({u"Main"}); }},
      {u"a row of a long page, scrolled into sight",
       [&] {
         OpenPage({u"Tuning"});
         FocusRow(u"SoC Voltage");
       }},
      {u"a screen of its own", [&] { Press(Key::F6); }},
  };
  const gfx::Point sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
  for (const gfx::Point size : sizes) {
    if (size.x != sizes[0].x) Reboot();
    display().SetModes({{static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y)}}, 0);
    EnterSetup();
    ClickText(u"Keyboard");
    const gfx::Rect screen = gfx::Rect::FromSize(0, 0, size.x, size.y);
    for (const auto& [what, step] : steps) {
      step();
      Settle();
      const std::string name = std::to_string(size.x) + ": " + Narrow(what);
      ASSERT_TRUE(Provider().Shown) << name;
      const gfx::Rect frame = setup::SoftKeyboardItem::FrameAround(Window());
      const gfx::Rect field = ui::FocusOrder().focused_view()->bounds();
      EXPECT_TRUE(screen.Contains(frame)) << name;
      EXPECT_FALSE(frame.Overlaps(field)) << name << ": " << Narrow(FocusedText());
    }
    Screenshot("switched_on_keyboard_" + std::to_string(size.x));
  }
}

TEST_F(SoftKeyboardTest, ItsStripDragsItAndItSnapsBackOntoTheScreen) {
  EnterSetup();
  ClickText(u"Keyboard");
  const gfx::Rect before = Window();
  Drag(before.Centre().x, before.top - 10, 5, 5);
  EXPECT_EQ(Window().TopLeft(), (gfx::Point{2, before.Height() / 5}));
  ClickKeys({u"F3"});
  EXPECT_TRUE(Shows(u"Delete All"));
}

// Put against the corner while a field is typed into, it neither ends the typing nor leaves the
// place that the user gave it.
TEST_F(SoftKeyboardTest, MovedAsideWhileTypingItKeepsTheTypingAndItsPlace) {
  EnterSetup();
  ClickField(u"Asset Tag");
  Type(u"ab");
  const gfx::Rect before = Window();
  Drag(before.Centre().x, before.top - 10, 5, 5);
  const gfx::Point corner{2, before.Height() / 5};
  Settle();
  ASSERT_TRUE(Provider().Shown);
  EXPECT_EQ(Window().TopLeft(), corner);
  Type(u"c");
  Press(Key::Enter);
  EXPECT_EQ(ValueOf(u"Asset Tag"), u"abc");

  ClickField(u"Asset Tag");
  Settle();
  EXPECT_EQ(Window().TopLeft(), corner);
}

// A list that scrolls moves the focused row over several frames, after the focus came to it: no
// frame that the screen shows has the row under the keyboard.
TEST_F(SoftKeyboardTest, ItGetsOffAFieldInTheFrameThatMovesIt) {
  SwitchOnAt({1024, 768});
  OpenPage({u"Tuning"});
  size_t frames = 0;
  std::vector<Text> covered;
  display().on_write = [&] {
    ++frames;
    const ui::View* focused = ui::FocusOrder().focused_view();
    if (focused && KeyboardFrame().Overlaps(focused->bounds())) covered.push_back(FocusedText());
  };
  FocusRow(u"SoC Voltage");
  Settle();
  display().on_write = nullptr;
  EXPECT_GT(frames, 0u);
  EXPECT_TRUE(covered.empty()) << Narrow(covered.front()) << " in " << covered.size() << " frames";
}

// The header's box, the row's picker and a drop-down's list keep clear of it, and a drag of the
// keyboard or a click on it closes none of them, nor drops what was set in them.
TEST_F(SoftKeyboardTest, ItLeavesWhatAFieldOpenedInSightAndADragClosesNothing) {
  const gfx::Point sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
  for (const gfx::Point size : sizes) {
    if (size.x != sizes[0].x) Reboot();
    efi::Time time{.Year = 2024, .Month = 3, .Day = 15, .Hour = 10};
    ASSERT_EQ(clock().SetTime(&time), Status::Success);
    SwitchOnAt(size);
    const auto expect_clear = [&](const gfx::Rect& area, const std::string& what) {
      Settle();
      Screenshot("keyboard_over_box_" + std::to_string(size.x) + "_" + what);
      EXPECT_FALSE(KeyboardFrame().Overlaps(area)) << size.x << ": " << what;
    };
    const auto expect_buttons_clear = [&](std::initializer_list<TextView> buttons) {
      for (const TextView button : buttons) {
        expect_clear(ui::FindText(button).value().bounds, Narrow(button));
      }
    };

    const gfx::Point clock = ui::FindTextContaining(u"day").value().bounds.Centre();
    Click(clock.x, clock.y);
    expect_buttons_clear({u"Save", u"Cancel"});
    Type(u"4");  // The month.
    DragKeyboardAside();
    ASSERT_TRUE(Shows(u"Save")) << size.x;
    ClickText(u"Save");
    EXPECT_EQ(CurrentTime()->Month, 4) << size.x;

    Activate(u"System Date");
    expect_buttons_clear({u"Set", u"Cancel"});
    Press(Key::Right, Key::Down);  // The day, one back.
    DragKeyboardAside();
    ASSERT_TRUE(Shows(u"Set")) << size.x;
    ClickText(u"Set");
    EXPECT_EQ(ValueOf(u"System Date"), u"04/14/2024") << size.x;
    EXPECT_EQ(CurrentTime()->Day, 14) << size.x;

    // A long list, which opens upwards over the rows above its control. The keyboard was put where
    // it may cover the tabs.
    Reboot();
    SwitchOnAt(size);
    OpenPage({u"Tuning"});
    Activate(u"DRAM Voltage");
    const auto& drop_down =
        *static_cast<ui::DropDownItem*>(ui::ItemOf(ui::FocusOrder().focused_view()));
    expect_clear(drop_down.list().view().bounds(), "list");
    // A click on its strip, which takes the other way out of the pointer's release.
    Click(KeyboardFrame().Centre().x, KeyboardFrame().top + 6);
    Settle();
    EXPECT_TRUE(drop_down.IsOpen()) << size.x;
    EXPECT_EQ(FocusedText(), u"DRAM Voltage") << size.x;
  }
}

// Typed into, it has the field's layout, without the F-key row, until another field is in use:
// Enter leaves it as it was, so that a click just above it types nothing into the field.
TEST_F(SoftKeyboardTest, ItKeepsItsSizeWhileTheFieldIsInUse) {
  const gfx::Point sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}};
  for (const gfx::Point size : sizes) {
    if (size.x != sizes[0].x) Reboot();
    SwitchOnAt(size);
    const int value_column = size.x * 6 / 10;
    Click(value_column, ui::FindText(u"Asset Tag").value().bounds.Centre().y);
    ClickKeys({u"q", u"w", u"e", u"r", u"t", u"y", u"u"});
    const gfx::Rect typing = KeyboardFrame();
    ClickKeys({u"Enter"});
    Settle();
    EXPECT_EQ(KeyboardFrame(), typing) << size.x;
    EXPECT_FALSE(FindKey(u"F1")) << size.x;

    // Just above it, where a keyboard that grew would have its top row of keys.
    Click(value_column, typing.top - 4);
    Settle();
    EXPECT_EQ(KeyboardFrame(), typing) << size.x;
    EXPECT_EQ(ValueOf(u"Asset Tag"), u"qwertyu") << size.x;
    FocusRow(u"System Date");
    Settle();
    EXPECT_TRUE(FindKey(u"F1")) << size.x;
    EXPECT_FALSE(KeyboardFrame().Overlaps(ui::FocusOrder().focused_view()->bounds())) << size.x;
    Screenshot("keyboard_after_enter_" + std::to_string(size.x));
  }
}

TEST_F(SoftKeyboardTest, RectanglesAreClippedToThePicture) {
  EnterSetup();
  auto& item = ui::Create<setup::SoftKeyboardItem>(ui::ActiveDesktop().ChildHost());
  item.PlaceOver(gfx::Rect::FromSize(100, 100, 10, 10));
  const gfx::Rect corner = gfx::Rect::FromSize(109, 109, 2, 2);
  const std::vector<efi::BltPixel> written{1, 2, 3, 4};
  std::vector<efi::BltPixel> read(written.size());
  item.WriteKeyboardRect(written.data(), corner);
  item.ReadKeyboardRect(read.data(), corner);
  EXPECT_EQ(read, (std::vector<efi::BltPixel>{gfx::kBlack | 1, 0, 0, 0}));
}

}  // namespace
