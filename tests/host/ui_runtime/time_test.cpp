#include "platform/services.h"
#include "tests/host/ui_runtime/probe.h"
#include "tests/host/ui_runtime/ui_fixture.h"
#include "ui/runtime/loop/loop_host_port.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/time/animation.h"
#include "ui/runtime/time/timer_manager.h"

namespace ui {
namespace {

class Time : public UiFixture {
 protected:
  static void Pass(uint32_t milliseconds) {
    IgnoreStatus(BootServices().Stall(milliseconds * 1000),
                 "the test judges the step by what follows");
  }

  void Frame(uint32_t milliseconds) {
    Pass(milliseconds);
    Animations().OnFrame();
  }
  // Progress is logged in tenths.
  void Watch(Animation& animation) {
    animation.on_started = [this] { log.Add("started"); };
    animation.on_progress = [this](double t) { log.Add(std::to_string(int(t * 10 + 0.5))); };
    animation.on_ended = [this] { log.Add("ended"); };
    animation.on_keyframe = [this](size_t index) { log.Add("key" + std::to_string(index)); };
  }

  EventLog log;
  TimerManager& timers = Timers();
};

TEST_F(Time, TimersCatchUpKeepTheirPhaseAndEndWithTheirHandle) {
  Probe& view = Create<Probe>(Content(), "view", log, gfx::Rect{});
  Timer each = timers.AddCallbackTimer([&] { log.Add("each"); }, 1);
  Timer never = timers.AddCallbackTimer([&] { log.Add("never"); }, 0);
  Timer once = timers.AddCallbackTimer([&] { once.Cancel(), log.Add("once"); }, 1);
  Timer second = timers.AddViewTimer(view.view(), 2, 5);

  Pass(350);
  timers.RunPeriodicTimers();
  EXPECT_EQ(log.Take(), "each once view.timer5 each each");

  second.SetView(nullptr);
  Pass(55);
  timers.RunPeriodicTimers();
  EXPECT_EQ(log.Take(), "each");
}

TEST_F(Time, ATickThatRunsAModalLoopIsCountedOnceAndNotReentered) {
  int ticks = 0;
  const auto half_a_second_is_over = [&] { return ticks >= 5; };
  Timer opener = timers.AddCallbackTimer(
      [&] { log.Add("open"), RunModalLoop(half_a_second_is_over), opener.Cancel(); }, 1);
  Timer counter = timers.AddCallbackTimer([&] { ++ticks; }, 1);
  RunFor(1050);
  EXPECT_EQ(log.Take(), "open");
  EXPECT_EQ(ticks, 10);
}

TEST_F(Time, StoppingTheMainLoopEndsEveryModalLoop) {
  const auto never = [] { return false; };
  const Timer inner = timers.AddCallbackTimer([&] { RunModalLoop(never), log.Add("inner"); }, 1);
  const Timer closer = timers.AddCallbackTimer(StopMainLoop, 3);
  RunModalLoop(never);
  EXPECT_EQ(log.Take(), "inner");
}

TEST_F(Time, OnlyTheMainLoopShowsADeferredPageAndServicesThePointer) {
  struct Device : ui::PointerSourcePort {
    void Service() override { ++services; }
    int services = 0;
  } device;
  struct Host : ui::LoopHostPort {
    void ShowDeferredPage() override { ++pages; }
    int pages = 0;
  } host;
  ConnectPort<ui::PointerSourcePort>(device);
  ConnectPort<ui::LoopHostPort>(host);
  RunFor(50);
  EXPECT_EQ(host.pages, 0);
  EXPECT_EQ(device.services, 0);

  StopMainLoop();
  const Timer closer = timers.AddCallbackTimer([&] { log.Add("stop"), StopMainLoop(); }, 2);
  RunSetupMainLoop();
  EXPECT_EQ(log.Take(), "stop");
  EXPECT_GT(device.services, 1);
  EXPECT_EQ(host.pages, device.services);
}

TEST_F(Time, AnimationsRunLoopAndTurnRound) {
  const struct {
    void (*prepare)(Animation&);
    const char* events;
  } cases[] = {
      {[](Animation&) {}, "started 4 8 10 ended"},
      {[](Animation& a) { a.easing = EaseInCubic; }, "started 1 5 10 ended"},
      {[](Animation& a) { a.easing = EaseOutQuad; }, "started 6 10 10 ended"},
      {[](Animation& a) { a.loop = true; }, "started 4 8 10 ended 4 8 10 ended"},
      {[](Animation& a) { a.ping_pong = true; }, "started 4 8 10 ended 6 2 0 ended"},
      {[](Animation& a) { a.delay = 500, a.keyframes[3] = 900; }, "started 0 3 key3 7 10 ended"},
  };
  for (const auto& [prepare, events] : cases) {
    Animation animation(1000);
    prepare(animation);
    Watch(animation);
    animation.StartAnimation();
    for (int frame = 0; frame < 6; ++frame) Frame(400);
    EXPECT_EQ(log.Take(), events);
    EXPECT_EQ(Animations().IsFramePending(), animation.loop || animation.ping_pong);
  }
}

TEST_F(Time, CallbacksMayStartRestartAndDestroyAnimations) {
  Animation earlier(1000);
  Animation starter(100);
  auto doomed = std::make_unique<Animation>(100);
  for (Animation* animation : {&earlier, &starter, doomed.get()}) animation->StartAnimation();
  earlier.Stop();
  Watch(earlier);
  starter.on_ended = [&] {
    earlier.StartAnimation();
    starter.StartAnimation();
    starter.on_ended = [&] { log.Add("again"); };
  };
  doomed->on_progress = [&](double) { doomed.reset(); };

  for (int frame = 0; frame < 3; ++frame) Frame(520);
  EXPECT_EQ(log.Take(), "started 5 again 10 ended");
}

TEST_F(Time, UpdatesRunOnceNewestFirstAndSurviveEachOther) {
  Ref<UiObject> newest;
  Ref<UiObject> doomed = MakeRef<UiObject>([&] { log.Add("doomed"); });
  const auto older = MakeRef<UiObject>([&] { log.Add("older"), doomed = nullptr; });
  const auto newer = MakeRef<UiObject>([&] {
    log.Add("newer");
    newest->InvalidateUiObject();
    older->InvalidateUiObject();
  });
  newest = MakeRef<UiObject>([&] { log.Add("newest"); });

  for (UiObject* object : {doomed.get(), newer.get(), newer.get()}) object->InvalidateUiObject();
  FlushUpdateQueue();
  FlushUpdateQueue();
  EXPECT_EQ(log.Take(), "newer older newest");
}

}  // namespace
}  // namespace ui
