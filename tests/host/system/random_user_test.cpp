// A seeded user who presses, clicks and drags at random through the whole setup. For a long run:
//   RANDOM_USER_EVENTS=100000 RANDOM_USER_SEED=7 build/bin/system_tests
//   --gtest_filter='RandomUser.*'

#include <random>

#include "platform/event.h"
#include "platform/protocols/setup_signals.h"
#include "platform/variables.h"
#include "tests/host/system/setup_fixture.h"

namespace {

// What a restart keeps. The rest goes, and with it any password that the user hit upon.
constexpr TextView kKeptVariables[] = {u"Setup",        u"PlatformLang",  u"MyFav",
                                       u"BiosEventLog", u"FPLayoutOrder", u"OviFan",
                                       u"OviFanConfig"};

// What setup writes the moment the user asks, without a save.
bool IsWrittenAtOnce(TextView name) {
  constexpr TextView kWrittenAtOnce[] = {
      u"PlatformLang",    // The language popup applies and stores its choice.
      u"CheckFavDelAll",  // Adding a favourite, Delete All and Recover Default mark the list.
      u"BootOrder",       // The boot order page's "Save & Exit Setup" writes its edited order.
      // The fan page's optimise button has the board calibrate the fans, which stores the results.
      u"FanCalibrateData", u"FanCalibrateFlag",
      u"EnterYvUpdate",  // Opening the update utility clears its request.
      u"UserDefaults",   // "Save User Defaults" stores the settings snapshot at once.
  };
  return std::count(std::begin(kWrittenAtOnce), std::end(kWrittenAtOnce), name) > 0;
}

unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoul(value) : fallback;
}

class RandomUser : public SetupTest {
 protected:
  RandomUser() {
    AddBootDrive(fake::Drive::Bus::Usb, u"STICK").AddFile(u"\\DIR\\A.CMO", ByteVector(99));
  }

  void Restart() {
    for (const auto& variable : variables().NonVolatile()) {
      if (std::count(std::begin(kKeptVariables), std::end(kKeptVariables), variable.name)) continue;
      IgnoreStatus(DeleteVariable({variable.name.c_str(), variable.guid}),
                   "the test judges the step by what follows");
    }
    before_save_.Close();
    booted_.clear();
    Reboot();
    before_save_ = *Event::OnProtocol(setup_signal::kBeforeSave, [this] { saving_ = true; });
    IgnoreStatus(WriteVariable(GlobalVariable(u"OsIndications"), kStoredRuntimeVariable,
                               AsBytes(uint64_t{1})),
                 "the test judges the step by what follows");
    PowerOn();
    ASSERT_TRUE(RunUntil([] { return !ui::VisibleTexts().empty(); })) << "setup did not open";
  }

  bool HasLeftSetup() { return HasReset() || !booted_.empty(); }

  void Act() {
    const unsigned kind = Below(100);
    if (kind < 55) return keyboard().Push(AnyKey());
    if (kind < 60) return tablet().TurnWheel(Below(2) ? 1 : -1);

    const gfx::Point from = AnyPlace();
    tablet().MoveTo(from.x, from.y);
    if (kind < 65) return;
    tablet().Hold(kind < 97 ? Button::Left : Below(2) ? Button::Right : Button::Middle);
    for (int step = 0; kind >= 88 && step < 3; ++step) {
      RunFor(Milliseconds(20));
      tablet().MoveTo(from.x + Below(300) - 150, from.y + Below(300) - 150);
      if (Below(10) == 0) keyboard().Push(AnyKey());
    }
    tablet().Hold(Button::None);
  }

  // Sometimes too short for an animation to end.
  Duration AnyPause() { return Milliseconds(Below(8) == 0 ? 500 : 10 + Below(60)); }

  bool saving_ = false;
  Event before_save_;

 private:
  int Below(size_t limit) { return random_() % limit; }

  Key AnyKey() {
    static const Key kCommon[] = {Key::Up,    Key::Down,  Key::Down,   Key::Left, Key::Right,
                                  Key::Enter, Key::Enter, Key::Escape, Key::Tab};
    static const Key kRare[] = {Key::Home,
                                Key::End,
                                Key::PageUp,
                                Key::PageDown,
                                Key::Delete,
                                Key::Backspace,
                                Key::Tab.With(efi::kLeftShift),
                                Key::F2.With(efi::kLeftControl),
                                Key::F1,
                                Key::F2,
                                Key::F3,
                                Key::F4,
                                Key::F5,
                                Key::F6,
                                Key::F7,
                                Key::F8,
                                Key::F10,
                                Key::F11,
                                Key::F12,
                                u'+',
                                u'-',
                                u' ',
                                u'0',
                                u'7',
                                u'9',
                                u'a',
                                u'F',
                                u'.',
                                u'é'};
    return Below(3) ? kCommon[Below(std::size(kCommon))] : kRare[Below(std::size(kRare))];
  }

  // Mostly a text, since that is where things happen.
  gfx::Point AnyPlace() {
    const std::vector<ui::VisibleText> texts = ui::VisibleTexts();
    if (!texts.empty() && Below(4)) return texts[Below(texts.size())].bounds.Centre();
    return {Below(display().width()), Below(display().height())};
  }

  std::mt19937 random_{FromEnvironment("RANDOM_USER_SEED", 1)};
};

// The variables that change other than through a save, and what it was. Empty when none did.
std::string UnaskedChanges(const std::vector<fake::VariableStore::Variable>& before,
                           const std::vector<fake::VariableStore::Variable>& after) {
  std::string changes;
  const auto note = [&](const fake::VariableStore::Variable& variable, const char* what) {
    if (IsWrittenAtOnce(variable.name)) return;
    changes += Narrow(variable.name) + " " + what + "; ";
  };
  const auto find = [](const auto& list, const fake::VariableStore::Variable& variable) {
    return std::find_if(list.begin(), list.end(), [&](const auto& other) {
      return other.name == variable.name && other.guid == variable.guid;
    });
  };
  for (const auto& variable : after) {
    const auto old = find(before, variable);
    if (old == before.end()) {
      note(variable, "created");
    } else if (*old != variable) {
      note(variable, "changed");
    }
  }
  for (const auto& variable : before) {
    if (find(after, variable) == after.end()) note(variable, "deleted");
  }
  return changes;
}

TEST_F(RandomUser, NeverBreaksSetupOrChangesAVariableUnasked) {
  ASSERT_NO_FATAL_FAILURE(Restart());
  for (unsigned event = 0, count = FromEnvironment("RANDOM_USER_EVENTS", 1000); event < count;
       ++event) {
    const auto stored = variables().NonVolatile();
    saving_ = false;
    Act();
    RunFor(AnyPause());
    display().writes.clear();

    const bool alive = RunUntil([this] { return keyboard().IsEmpty() || HasLeftSetup(); });
    // Switching the network on stores its one setting directly, and resets.
    const std::string changes =
        saving_ || HasReset() ? "" : UnaskedChanges(stored, variables().NonVolatile());
    if (!alive || !changes.empty()) Screenshot("random_user");
    ASSERT_TRUE(alive) << "no key is taken after event " << event;
    ASSERT_EQ(changes, "") << "NVRAM changed without a save at event " << event;
    if (HasLeftSetup()) {
      ASSERT_NO_FATAL_FAILURE(Restart());
    }
  }
}

}  // namespace
