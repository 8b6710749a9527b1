#pragma once

#include "tests/host/fake/chipset.h"
#include "tests/host/fake/display.h"
#include "tests/host/fake/drive.h"
#include "tests/host/fake/firmware_volume.h"
#include "tests/host/fake/handle_database.h"
#include "tests/host/fake/hii_database.h"
#include "tests/host/fake/images.h"
#include "tests/host/fake/keyboard.h"
#include "tests/host/fake/memory.h"
#include "tests/host/fake/real_time_clock.h"
#include "tests/host/fake/scheduler.h"
#include "tests/host/fake/tablet.h"
#include "tests/host/fake/text_console.h"
#include "tests/host/fake/variable_store.h"

namespace fake {

// A computer with stock firmware and neither our board nor our driver, switched on and attached
// (see AttachToFirmware) as the driver's image. One exists at a time.
//
// Code that returns by itself is simply called. Code that waits for the user, or may reset the
// machine, is started, and then runs whenever the test lets time pass:
//
//   Start([&] { answer = ShowBox(); });
//   Press(Key::Right, Key::Enter);
//   ASSERT_TRUE(RunToEnd());
class Machine : public Service<Machine> {
 public:
  static constexpr Duration kPatience = Seconds(60);

  Machine();
  ~Machine();

  // Destroys the singletons and all firmware state. Variables, clock, drives and flash remain.
  void PowerCycle();

  void Start(std::function<void()> firmware);
  void RunFor(Duration duration) { scheduler().RunFor(duration); }

  // Whether the condition came true in time. It is tested every few milliseconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = kPatience);
  [[nodiscard]] bool RunToEnd();
  [[nodiscard]] bool RunToReset();
  bool IsRunning() { return scheduler().IsRunning(); }
  bool HasReset() { return scheduler().reset().has_value(); }

  // Each gives the firmware time to take the input and to answer it.
  void Press(Key key);
  template <typename... More>
  void Press(Key first, Key second, More... more) {
    Press(first);
    Press(second, more...);
  }
  void Type(TextView text);
  void MovePointer(int x, int y);
  void HoldButton(Button button);
  void Click(int x, int y, Button button = Button::Left);
  void Drag(int from_x, int from_y, int to_x, int to_y);
  void TurnWheel(int steps_up);

  // From the next power-on.
  uint32_t memory_megabytes = 16384;

  // Plugged in at once, and after every power cycle.
  Drive& AddDrive(Drive::Bus bus, Text label = u"DRIVE");

  Scheduler& scheduler() { return Scheduler::Get(); }
  Memory& memory() { return Memory::Get(); }
  HandleDatabase& handles() { return HandleDatabase::Get(); }
  HiiDatabase& hii() { return HiiDatabase::Get(); }
  Display& display() { return Display::Get(); }
  TextConsole& console() { return TextConsole::Get(); }
  Keyboard& keyboard() { return Keyboard::Get(); }
  Tablet& tablet() { return Tablet::Get(); }
  Chipset& chipset() { return Chipset::Get(); }
  VariableStore& variables() { return variables_; }
  RealTimeClock& clock() { return clock_; }
  FirmwareVolume& flash() { return flash_; }
  Images& images() { return images_; }

 private:
  class Firmware;

  void PowerOn();
  void PowerOff();

  VariableStore variables_;
  RealTimeClock clock_;
  FirmwareVolume flash_;
  Images images_;
  std::list<Drive> drives_;
  std::unique_ptr<Firmware> firmware_;
};

}  // namespace fake
