// What the real screens cost, on the reference board. The targets:
//
//   RecomposeAdvancedFrame   8 frames
//   DownKey                  1.5 frames (a key that scrolls the list counts each frame of it)
//   PointerAlongARow         0.1 frames
//   VisitEveryScreen         a peak of 64 MiB
//   ChangePagesAndPopups     no growth, but for some bytes of the allocator's rounding

#include <benchmark/benchmark.h>

#include "bench/frame_meter.h"
#include "bench/heap_meter.h"
#include "board/board.h"
#include "driver/driver_entry.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/strings/languages.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "setup/frame/advanced_frame.h"
#include "setup/model/pages.h"
#include "setup/model/value_editor.h"
#include "setup/screens/screen_stack.h"
#include "tests/host/fake/machine.h"
#include "tests/host/fake/project_files.h"
#include "tests/host/ui_runtime/visible_texts.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/time/animation.h"

namespace {

using fake::Key;

constexpr Duration kFrameTime = Milliseconds(16);
constexpr Duration kLongestAnimation = Milliseconds(800);
constexpr double kMebibyte = 1 << 20;

// A figure for a journey that went astray would mislead.
[[noreturn]] void GiveUp(std::string reason) {
  for (const ui::VisibleText& shown : ui::VisibleTexts()) reason += " | " + Narrow(shown.text);
  fake::Die(reason);
}

// A machine that has entered setup and shows the advanced frame.
class RunningSetup : public fake::Machine {
 public:
  RunningSetup() {
    flash().AddBuiltSections();
    AddDrive(fake::Drive::Bus::Usb);
    board::InstallStandIns();
    board::RunPost();
    Start([this] {
      heap = {};
      IgnoreStatus(driver::DriverEntry(ImageHandle(), &SystemTable()), "only the time is measured");
      IgnoreStatus(LocateProtocol<BootScreenServicesProtocol>()->RunBootFlow(),
                   "only the time is measured");
    });
    Settle();
    Press(Key::Delete);
    if (!RunUntil([] { return !ui::VisibleTexts().empty(); })) GiveUp("setup did not open");
    frames.AttachDisplay();
    Settle();
  }

  void Settle() {
    RunFor(kLongestAnimation);
    chipset().register_writes.clear();  // The fake's own record must not count as growth.
  }

  void ShowPage(engine::PageIndex page) {
    setup::Frame().Show();
    setup::Frame().GoToMenuPage(page);
    Settle();
  }
  void ShowPage(TextView title) {
    for (const engine::Page& page : engine::Model().pages()) {
      if (setup::GetPageTitle(page.index) == title) return ShowPage(page.index);
    }
    GiveUp("no page " + Narrow(title));
  }

  static gfx::Point Find(TextView text) {
    const std::optional<ui::VisibleText> found = ui::FindText(text);
    if (!found) GiveUp("no text " + Narrow(text));
    return found->bounds.Centre();
  }

  // Each must lead to another screen.
  void Open(Key key) {
    ExpectNewScreen([&] { Press(key); });
  }
  void Open(TextView text) {
    const gfx::Point place = Find(text);
    ExpectNewScreen([&] { Click(place.x, place.y); });
  }

  // Handles the key and draws until nothing moves any more, at 60 frames a second. Returns how
  // many of the animation's frames sent anything.
  int PressAndDraw(efi::ScanCode key) {
    ui::Inputs().DispatchKeyCode({.scan_code = key});
    ui::RepaintOnly();
    int frames_shown = 0;
    while (ui::Animations().IsFramePending()) {
      scheduler().Spend(kFrameTime);
      ui::Animations().OnFrame();
      const size_t sent = frames.PixelsSent();
      ui::RepaintOnly();
      if (frames.PixelsSent() != sent) ++frames_shown;
    }
    return frames_shown;
  }

  bench::FrameMeter frames;
  bench::HeapMeter heap;  // Since the driver's entry.

 private:
  void ExpectNewScreen(const std::function<void()>& act) {
    const Weak<setup::Screen> before = setup::Screens().TopScreen();
    act();
    Settle();
    if (before == setup::Screens().TopScreen()) GiveUp("no screen opened");
  }
};

void RecomposeAdvancedFrame(benchmark::State& state) {
  RunningSetup machine;
  machine.ShowPage(u"Tuning");
  machine.frames.Measure(state, [] {
    ui::Windows().InvalidateScreen();
    ui::RepaintOnly();
  });
}

// Down over so many rows, and up again. The longer way scrolls the list, which draws each frame of
// its animation; "scrolling_key_frames" is what such a key takes, and "frames_shown" how many
// frames it shows.
void DownKey(benchmark::State& state) {
  RunningSetup machine;
  machine.ShowPage(u"Tuning");
  int64_t step = 0;
  int64_t scrolling_keys = 0;
  int64_t frames_shown = 0;
  double scrolling_key_frames = 0;
  machine.frames.Measure(state, [&] {
    const auto start = bench::FrameMeter::Clock::now();
    const int shown = machine.PressAndDraw(step++ / state.range() % 2 == 0 ? efi::ScanCode::Down
                                                                           : efi::ScanCode::Up);
    if (shown == 0) return;
    scrolling_key_frames += machine.frames.InFrames(bench::FrameMeter::Clock::now() - start);
    frames_shown += shown;
    ++scrolling_keys;
  });
  if (scrolling_keys == 0) return;
  state.counters["scrolling_key_frames"] = scrolling_key_frames / scrolling_keys;
  state.counters["frames_shown"] = static_cast<double>(frames_shown) / scrolling_keys;
}

void PointerAlongARow(benchmark::State& state) {
  constexpr int kStep = 7;
  constexpr int kWay = 200;
  RunningSetup machine;
  machine.ShowPage(u"Tuning");
  const gfx::Point start = machine.Find(u"Overclock Tuner");
  int distance = 0;
  machine.frames.Measure(state, [&] {
    machine.tablet().MoveTo(start.x + (distance += kStep) % kWay, start.y);
    ui::Inputs().PollPointer();
    ui::RepaintOnly();
  });
}

void VisitPagesInEveryLanguage(RunningSetup& machine) {
  for (size_t language = engine::Languages().size(); language-- > 0;) {
    IgnoreStatus(setup::ChooseLanguage(language), "only the time is measured");
    for (const engine::Page& page : engine::Model().pages()) {
      machine.ShowPage(page.index);
    }
  }
}

void VisitOtherScreens(RunningSetup& machine) {
  for (const Key key :
       {Key::F1, Key::F3, Key::F5, Key::F6, Key::F7, Key::F10, Key::F11, Key::F12}) {
    machine.ShowPage(u"Main");
    machine.Open(key);
  }
  for (const TextView text : {u"English", u"Last Modified"}) {
    machine.ShowPage(u"Tuning");
    machine.Open(text);
  }
  machine.ShowPage(u"Security");
  machine.Open(u"Administrator Password");
  for (const TextView text : {u"Boot Order", u"BBS Menu"}) {
    machine.ShowPage(u"Main");
    machine.Open(Key::Escape);
    machine.Open(Key::Enter);
    machine.Open(text);
  }
  for (const TextView text : {u"Settings Profile", u"BIOS Update Utility"}) {
    machine.ShowPage(u"Tool");
    machine.Open(text);
  }
}

void VisitEveryScreen(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    RunningSetup machine;
    VisitPagesInEveryLanguage(machine);
    VisitOtherScreens(machine);
    state.counters["peak_MiB"] = machine.heap.PeakBytes() / kMebibyte;
  }
}

// Goes to the next tab and opens and closes a popup, again and again; then back to where it began.
int64_t HeapAfterChanges(RunningSetup& machine, int count) {
  const Key kPopupKeys[] = {Key::F1, Key::F5, Key::F10};
  for (int change = 0; change < count; ++change) {
    machine.Press(Key::Right);
    machine.Open(kPopupKeys[change % std::size(kPopupKeys)]);
    machine.Open(Key::Escape);
  }
  machine.ShowPage(u"Main");
  return machine.heap.BytesInUse();
}

// Or the glyph cache would still be filling as the minutes pass.
void ShowEveryDigitOnTheClock(RunningSetup& machine) {
  constexpr uint8_t kDigits = 10;
  for (uint8_t minute = 0; minute < kDigits; ++minute) {
    const efi::Time time{.Year = 2020, .Month = 1, .Day = 1, .Minute = minute};
    IgnoreStatus(machine.clock().SetTime(&time), "only the time is measured");
    machine.RunFor(Seconds(2));
  }
}

void ChangePagesAndPopups(benchmark::State& state) {
  constexpr int kFew = 100;
  constexpr int kMany = 1'000;
  for ([[maybe_unused]] auto iteration : state) {
    RunningSetup machine;
    ShowEveryDigitOnTheClock(machine);
    const int64_t after_few = HeapAfterChanges(machine, kFew);
    state.counters["MiB_after_100"] = after_few / kMebibyte;
    state.counters["bytes_grown_by_1000"] = HeapAfterChanges(machine, kMany - kFew) - after_few;
  }
}

BENCHMARK(RecomposeAdvancedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DownKey)->ArgName("rows")->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerAlongARow)->Iterations(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(VisitEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ChangePagesAndPopups)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
