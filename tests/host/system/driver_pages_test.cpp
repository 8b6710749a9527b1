// Another driver's forms inside the graphical setup.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine_state.h"
#include "engine/core/model/setup_data.h"
#include "forms/add_in_card.h"
#include "platform/event.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/protocols/setup_signals.h"
#include "platform/services.h"
#include "tests/host/engine_core/forms_driver.h"
#include "tests/host/system/setup_fixture.h"

namespace {

namespace card = forms::add_in_card;
using efi::BrowserAction;
using efi::BrowserActionRequest;

// The ways in which a driver refuses what it is sent.
struct Refusal {
  Status status;
  // It keeps the value until the machine resets, and shows it when asked; otherwise it refuses
  // every read too, having nowhere to keep its settings.
  bool taken;
};
// The order matters: a test below picks entries 0 and 3 as one of each kind, a driver that also
// refuses reads and one that takes the value first.
constexpr Refusal kRefusals[] = {{Status::Unsupported, false},
                                 {Status::NotFound, false},
                                 {Status::DeviceError, false},
                                 {Status::ProtocolError, true}};

class DriverPagesTest : public SetupTest {
 protected:
  // Sets just one of the driver's two refusals. PlugIn has to come first, because a new driver
  // starts without them.
  void Refuse(const Refusal& refusal) {
    (refusal.taken ? card_->refusal_after_taking : card_->refusal) = refusal.status;
  }

  void PlugIn() {
    // The lanes value matches no option on purpose. The day is stored low byte first: 0xEA, 0x07
    // is 0x07EA, or 2026, followed by month 7 and day 14.
    card_ = std::make_unique<FormsDriver>(
        card::kPackage, card::kStringPackage,
        AsBytes(card::CardStore{.lanes = 0x20002, .load = 5, .day = {0xEA, 0x07, 7, 14}}));
  }

  void OpenCardPage() {
    PlugIn();
    EnterSetup();
    OpenPage({u"Advanced", u"Add-in Card"});
  }

  // Passes only the Changing action to `answer` and returns Unsupported for the rest. `answer` is
  // copied, but what it captured by reference has to outlive the driver's use of it.
  void OnChanging(std::function<Status(const FormsDriver::Call&)> answer) {
    card_->on_callback = [answer](const FormsDriver::Call& call) {
      return call.action == BrowserAction::Changing ? answer(call) : Status::Unsupported;
    };
  }

  // A view into the driver's live bytes: writing through it is the driver changing its own store.
  // It ends with `card_`, so it must be fetched again after a new PlugIn.
  card::CardStore& Stored() { return *reinterpret_cast<card::CardStore*>(card_->store.data()); }
  static BootScreenServicesProtocol& Services() {
    return *LocateProtocol<BootScreenServicesProtocol>();
  }

  // Null until PlugIn. Resetting it removes the driver and its forms, which the tests do before a
  // reboot or to watch the page disappear.
  std::unique_ptr<FormsDriver> card_;
};

TEST_F(DriverPagesTest, AFormsetComesAndGoesWithoutAKeyButNotUnderAModalBox) {
  EnterSetup();
  OpenPage({u"Advanced", u"Onboard Devices"});
  // Brings up a modal box, under which the new formset must wait: the page count taken after
  // PlugIn stays the same until the box is closed.
  TypeInto(u"Serial Port Address", u"1");
  PlugIn();
  const size_t pages = engine::Model().pages().size();
  Settle();
  EXPECT_EQ(engine::Model().pages().size(), pages);
  Press(Key::Enter, Key::Escape);
  WaitFor(u"Add-in Card");

  Activate(u"Add-in Card");
  EXPECT_TRUE(Shows(u"Advanced\\Add-in Card"));
  // Removes the driver while its own page is open, so setup has to fall back to the page above.
  card_.reset();
  WaitFor(u"Trusted Computing");
  EXPECT_FALSE(Shows(u"Add-in Card"));
}

TEST_F(DriverPagesTest, AnotherDriversFormsetDoesNotDisturbTyping) {
  EnterSetup();
  OpenPage({u"Advanced", u"Onboard Devices"});
  FocusRow(u"Serial Port Address");
  Type(u"2f");
  PlugIn();
  Settle();
  // Completes what was begun before the driver arrived. 2f and 8 must join to 0x2F8; a page
  // rebuilt in between would have lost the first two digits.
  Type(u"8");
  Press(Key::Enter);
  EXPECT_EQ(EditedSettings().serial_port_address, 0x2F8);
}

// Only shown: every entry that names an option, in the stored order.
TEST_F(DriverPagesTest, AnOrderShowsEachEntryThatNamesAnOption) {
  const struct {
    std::array<uint8_t, 3> stored;
    TextView shown;
  } cases[] = {
      {{3, 1, 2}, u"Third, First, Second"}, {{2, 0, 0}, u"Second"}, {{3, 9, 1}, u"Third, First"}};
  for (const auto& [stored, shown] : cases) {
    PlugIn();
    // Written before the entry, which reads the store.
    std::copy(stored.begin(), stored.end(), Stored().order);
    EnterSetup();
    OpenPage({u"Advanced", u"Add-in Card"});
    EXPECT_EQ(ValueOf(u"Lane Order"), shown);
    card_.reset();
    Reboot();
  }
}

TEST_F(DriverPagesTest, ARefusedValueIsTakenBack) {
  OpenCardPage();
  OnChanging([](const auto& call) {
    // The first byte is the new speed: 1 is "Fast" and is let through, 2 is "Reckless" and is
    // refused.
    return call.value[0] == 2 ? Status::AccessDenied : Status::Unsupported;
  });
  Choose(u"Speed", u"Fast");
  Choose(u"Speed", u"Reckless");
  EXPECT_TRUE(Shows(u"ERROR"));
  Press(Key::Enter);
  // Falls back to the edit before it, not to the value that the driver has stored.
  EXPECT_EQ(ValueOf(u"Speed"), u"Fast");
}

TEST_F(DriverPagesTest, ValuesAreRepairedReadFromTheirOwnStorageAndKeptFresh) {
  OpenCardPage();
  EXPECT_EQ(ValueOf(u"Lanes"), u"One") << "the smallest, for a value that no option has";
  EXPECT_EQ(ValueOf(u"Service Day"), u"07/14/2026");
  Stored().load = 77;
  WaitFor(u"77");

  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  // The repaired value is saved without an edit: 0x20002 becomes 0x10000, the option "One". Adding
  // 0 hands the macro a copied value instead of a reference to the member.
  EXPECT_EQ(Stored().lanes + 0, 0x10000);
}

// What the card's driver signals to have "Reading" read again.
constexpr Guid kReadingGroup{"5B1E0C72-48D3-4F6A-9B07-2C6E81D4A391"};

TEST_F(DriverPagesTest, AReadingThatItsGroupReloadsShowsInTheNextFrame) {
  OpenCardPage();
  // Lets setup come to rest first, so the 42 cannot arrive with a read that was already on its
  // way.
  Settle();
  Stored().reading = 42;
  ASSERT_OK(SignalEventGroup(kReadingGroup));
  // Well within the second after which the page's own tick would come.
  EXPECT_TRUE(RunUntil([] { return Shows(u"42"); }, Milliseconds(100)));
}

// A driver signals its group whenever its reading moves, also while setup is reading every store:
// at the entry, in a save and in a discard. The reading shows, and is no change of the user's.
TEST_F(DriverPagesTest, AGroupSignalledWhileTheStoresAreReadIsNoChange) {
  const struct {
    const char* moment;
    std::function<void()> read_every_store;
  } kMoments[] = {
      {"the entry", [this] { EnterSetup(); }},
      {"a save",
       [this] {
         OpenPage({u"Exit", u"Save Changes"});
         ClickText(u"Ok");
       }},
      {"a discard",
       [this] {
         OpenPage({u"Exit", u"Discard Changes"});
         ClickText(u"Ok");
       }},
  };
  // Every value an option, so that the page puts in no value of its own.
  card_ = std::make_unique<FormsDriver>(card::kPackage, card::kStringPackage,
                                        AsBytes(card::CardStore{.lanes = 0x10000}));
  bool armed = false;
  card_->on_extract = [&] {
    // Fires once for each moment. The flag is cleared before the signal, so a read that the signal
    // itself leads to does not signal again.
    if (!std::exchange(armed, false)) return;
    ++Stored().reading;
    ASSERT_OK(SignalEventGroup(kReadingGroup));
  };
  for (const auto& [moment, read_every_store] : kMoments) {
    armed = true;
    read_every_store();
    // Proves that the store was really read in this moment; otherwise the signal would not have
    // been sent and the checks below would mean little.
    EXPECT_FALSE(armed) << moment;
    OpenPage({u"Advanced"});
    if (!Shows(u"Reading")) Activate(u"Add-in Card");
    EXPECT_EQ(ValueOf(u"Reading"), Widen(std::to_string(Stored().reading))) << moment;
    Press(Key::F10);
    EXPECT_TRUE(Shows(u"You have not made any changes to the BIOS settings.")) << moment;
    Press(Key::Escape);
  }
}

TEST_F(DriverPagesTest, AnEditThatTheDriverDoesNotStoreIsReportedWhateverItsRefusal) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(testing::PrintToString(refusal.status));
    PlugIn();
    Refuse(refusal);
    EnterSetup();
    OpenPage({u"Advanced", u"Add-in Card"});
    Choose(u"Lanes", u"Four");
    // The second try shows that a failed save neither forgets the edit nor takes it for saved.
    for (int attempt = 0; attempt < 2; ++attempt) {
      Press(Key::F10, Key::Enter);
      EXPECT_TRUE(Shows(u"Some settings could not be saved.")) << "attempt " << attempt;
      Press(Key::Enter);
      EXPECT_EQ(ValueOf(u"Lanes"), u"Four") << "the edit is kept";
    }
    card_.reset();
    Reboot();
  }
}

// After a refusal the driver may take the value after all, or the user may take the edit back
// while the driver shows the refused value: either way nothing is lost, and the save says so.
TEST_F(DriverPagesTest, ARefusedEditTakenBackOrTakenLaterSaves) {
  for (const Refusal& refusal : kRefusals) {
    for (const bool driver_relents : {true, false}) {
      // Taking an edit back is tried only with the driver that shows the refused value, because
      // only there does the store differ from what it held before.
      if (!driver_relents && !refusal.taken) continue;
      SCOPED_TRACE(testing::Message() << testing::PrintToString(refusal.status)
                                      << (driver_relents ? ", then takes it" : ", taken back"));
      PlugIn();
      Stored().lanes = 0x40000;
      Refuse(refusal);
      EnterSetup();
      OpenPage({u"Advanced", u"Add-in Card"});
      const Text kept = ValueOf(u"Lanes");
      // A driver that refuses reads may show something other than its stored "Four", so the edit
      // is whichever option is not shown.
      const TextView edit = kept == u"Four" ? u"One" : u"Four";
      Choose(u"Lanes", edit);
      Press(Key::F10, Key::Enter);
      ASSERT_TRUE(Shows(u"Some settings could not be saved."));
      Press(Key::Enter);
      if (driver_relents) {
        // Clears both kinds of refusal, so the same pending edit can be written by the next save.
        card_->refusal = card_->refusal_after_taking = Status::Success;
      } else {
        Choose(u"Lanes", kept);
      }
      Press(Key::F10, Key::Enter);
      EXPECT_TRUE(RunToReset());
      const uint32_t saved = edit == u"Four" ? 0x40000 : 0x10000;
      // With the driver that takes values, "Four" is edited to "One": 0x10000 if it relents, or
      // 0x40000 once the user has chosen "Four" again. That second case needs a real write, since
      // the driver had already kept the "One".
      EXPECT_EQ(Stored().lanes + 0, driver_relents ? saved : 0x40000);
      card_.reset();
      Reboot();
    }
  }
}

TEST_F(DriverPagesTest, ADriverThatRefusesEveryWriteLosesNothingUnedited) {
  // One driver of each kind is enough here. With no edit to its values a refusal loses nothing, so
  // the save still ends in the reset.
  for (const Refusal& refusal : {kRefusals[0], kRefusals[3]}) {
    SCOPED_TRACE(testing::PrintToString(refusal.status));
    PlugIn();
    Refuse(refusal);
    EnterSetup();
    OpenPage({u"Tuning"});
    Choose(u"Overclock Tuner", u"Manual");
    Press(Key::F10, Key::Enter);
    EXPECT_TRUE(RunToReset());
    EXPECT_EQ(card_->routed.size(), 1u) << "it was asked all the same";
    card_.reset();
    Reboot();
  }
}

TEST_F(DriverPagesTest, ActionRequestsApplyDropOrAsk) {
  OpenCardPage();
  BrowserActionRequest request = BrowserActionRequest::FormApply;
  // Reads `request` at the time of the call, so setting the variable changes what the next press
  // of "Apply" asks for. Other questions are accepted without a request.
  OnChanging([&](const auto& call) {
    if (call.question == card::question::kApply) *call.request = request;
    return Status::Success;
  });
  Choose(u"Speed", u"Fast");
  Activate(u"Apply");
  // The value reaches the driver's store at once, with no save from the user.
  EXPECT_EQ(Stored().speed, 1);

  request = BrowserActionRequest::FormDiscard;
  Choose(u"Speed", u"Slow");
  Activate(u"Apply");
  // The discard goes back to the last applied value, not to the one found at the entry.
  EXPECT_EQ(ValueOf(u"Speed"), u"Fast");

  request = BrowserActionRequest::FormSubmitExit;
  Choose(u"Speed", u"Slow");
  Activate(u"Apply");
  EXPECT_EQ(Stored().speed, 0);
  EXPECT_EQ(FocusedText(), u"Add-in Card") << "back on the page that leads to it";
  // The focus is on the entry that leads to the card's page, so Enter goes back in for the last
  // request.
  Press(Key::Enter);

  request = BrowserActionRequest::Reset;
  Activate(u"Apply");
  EXPECT_TRUE(Shows(u"Reset without saving?"));
  Press(Key::Enter);
  EXPECT_TRUE(RunToReset());
}

TEST_F(DriverPagesTest, AnEditThatItsDriverAppliesAtOnceIsKept) {
  OpenCardPage();
  // Asks for an apply in answer to every action, so the request comes even while the new value is
  // still being offered. The apply must not put the old speed back.
  card_->on_callback = [](const FormsDriver::Call& call) {
    *call.request = BrowserActionRequest::FormApply;
    return Status::Success;
  };
  Choose(u"Speed", u"Fast");
  EXPECT_EQ(ValueOf(u"Speed"), u"Fast");
  EXPECT_EQ(Stored().speed, 1);
}

TEST_F(DriverPagesTest, TheDriverFollowsAVisitFromEntryToTheSave) {
  OpenCardPage();
  auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
  char16_t exported[64] = {};
  OnChanging([&](const auto&) {
    // The size is in bytes. The answer needs 24 characters up to VALUE=, 32 hex digits for 0x10
    // bytes and a NUL, 57 in all, so it fits into 64.
    size_t size = sizeof exported;
    EXPECT_OK(browser->BrowserCallback(browser, &size, exported, true, nullptr, nullptr));
    const efi::HiiHandle handle = card_->handle();
    // A form cannot be opened from inside a callback; setup refuses and tells the user in a box,
    // which has to be closed before the test goes on.
    EXPECT_EQ(browser->SendForm(browser, &handle, 1, nullptr, 0, nullptr, nullptr),
              Status::Unsupported);
    return Status::Success;
  });
  Choose(u"Speed", u"Fast");
  EXPECT_TRUE(Shows(u"SendForm Unsupported"));
  Press(Key::Enter);
  EXPECT_TRUE(TextView(exported).starts_with(u"OFFSET=0&WIDTH=10&VALUE="));
  // The value is written with its highest byte first, so its last two digits are the byte at
  // offset 0.
  EXPECT_TRUE(TextView(exported).ends_with(u"00")) << "the speed that is being replaced";

  std::vector<size_t> routed_at_signal;
  const auto note = [&] { routed_at_signal.push_back(card_->routed.size()); };
  const Event before = *Event::OnProtocol(setup_signal::kBeforeSave, note);
  const Event after = *Event::OnProtocol(setup_signal::kAfterSave, note);
  Press(Key::F10, Key::Enter);
  ASSERT_TRUE(RunToReset());
  // Nothing had been routed to the driver at the first signal and one request at the second, so
  // the signals enclose the write.
  EXPECT_EQ(routed_at_signal, std::vector<size_t>({0, 1}));
  EXPECT_EQ(Stored().speed, 1);
  // The order that a driver can rely on: opened, read, asked about the new value, told that it was
  // taken, then closed.
  EXPECT_EQ(card_->TakeActions(card::question::kCardSpeed),
            std::vector({BrowserAction::FormOpen, BrowserAction::Retrieve, BrowserAction::Changing,
                         BrowserAction::Changed, BrowserAction::FormClose}));
}

TEST_F(DriverPagesTest, SendFormShowsOnlyThatDriversPagesAndReturns) {
  PlugIn();
  std::optional<Status> result;
  // SendForm returns only when the user leaves, so it runs as the power-on code while the test
  // presses the keys. `result` stays empty until then.
  PowerOn([&] {
    auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
    const efi::HiiHandle handle = card_->handle();
    result = browser->SendForm(browser, &handle, 1, nullptr, 0, nullptr, nullptr);
  });
  WaitFor(u"Speed");
  EXPECT_FALSE(Shows(u"Tuning"));
  Choose(u"Speed", u"Fast");
  Press(Key::Escape, Key::Enter);
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  EXPECT_EQ(result, Status::Success);
  // Leaving this way drops the edit, yet the call still reports success.
  EXPECT_EQ(Stored().speed, 0);
}

TEST_F(DriverPagesTest, BoxesAreGraphicalOnlyWhileSetupRuns) {
  OpenCardPage();
  // A copy, not a reference: it keeps the graphical functions for the comparison after setup has
  // put others in their place.
  const BootScreenServicesProtocol graphical = Services();
  // Starts outside the answers, so the 1 for "No" must come from the box.
  uint8_t choice = 0xFF;
  OnChanging(
      [&](const auto&) { return Services().ShowPostMessageBox(u"Card", u"Go on?", 3, &choice); });
  Activate(u"Apply");
  EXPECT_TRUE(Shows(u"Go on?") && Shows(u"Yes"));
  ClickText(u"No");
  EXPECT_EQ(choice, 1);

  OpenPage({u"Exit", u"Discard Changes & Exit"});
  // The key is only queued, and the loop stops as soon as setup has ended, so the display is
  // looked at right after the exit.
  keyboard().Push(Key::Enter);
  ASSERT_TRUE(RunUntil([] { return !engine::TheEngineState().InSetup(); }));
  // The display is black again, with nothing of the graphical screen left at this point.
  EXPECT_EQ(display().Pixel(100, 100), 0u);
  EXPECT_NE(Services().ShowPostMessageBox, graphical.ShowPostMessageBox);
  EXPECT_NE(Services().ShowProgressBox, graphical.ShowProgressBox);
}

}  // namespace
