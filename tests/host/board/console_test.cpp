/*
 * Checks the console input of the reference board and the parts beneath it. The BoardConsole tests
 * push keys, tablet events or mouse movements into fake devices, let the fake clock run where a
 * driver needs time, and then drain the firmware protocols and compare what arrives. The order of
 * the events matters, since states queue up between polls. The plain tests at the end need no
 * machine: they give bytes straight to the PS/2 packet decoder and draw with the key font.
 */
#include <algorithm>

#include "board/console/key_font.h"
#include "board/console/ps2_mouse.h"
#include "embedded/KeyFont.h"
#include "platform/protocols/key_code_input.h"
#include "platform/protocols/pointer_device.h"
#include "tests/host/board/board_fixture.h"
#include "tests/host/fake/mouse.h"
#include "tests/host/fake/ps2_controller.h"

namespace {

using BoardConsole = BoardTest;
using Code = PointerButtonCode;

// A plus sign already implies Shift, so the modifier is dropped from it. Tab is the same character
// with or without Shift, so there it must be reported.
TEST_F(BoardConsole, ShiftIsReportedOnlyWithKeysThatDoNotShowIt) {
  auto* input = HandleProtocol<KeyCodeInputProtocol>(SystemTable().ConsoleOutHandle);
  keyboard().Push(Key(u'+').With(efi::kLeftShift));
  keyboard().Push(Key::Tab.With(efi::kLeftShift));
  ASSERT_OK(WaitForAny(std::array{input->WaitForKey}));

  KeyRecord key;
  ASSERT_OK(input->ReadKey(input, &key));
  EXPECT_EQ(key.character, u'+');
  EXPECT_EQ(key.modifiers(), 0u);
  ASSERT_OK(input->ReadKey(input, &key));
  EXPECT_EQ(key.modifiers(), efi::kLeftShift);
  // Nothing more may be queued, such as a separate event for Shift itself.
  EXPECT_EQ(input->ReadKey(input, &key), Status::NotReady);
}

// Movements without a button change merge into the newest position, but each press, release and
// wheel step must survive as a state of its own.
TEST_F(BoardConsole, ClicksAndWheelStepsBetweenTwoPollsAllArrive) {
  tablet().MoveTo(10, 10);
  tablet().MoveTo(100, 200);
  tablet().Hold(Button::Left);
  tablet().MoveTo(102, 199);
  tablet().Hold(Button::None);
  tablet().TurnWheel(-2);

  using State = std::tuple<int32_t, int32_t, Code>;
  std::vector<State> states;
  // One pass takes one state, the position before the button code, until nothing is pending.
  for (auto* pointer = LocateProtocol<PointerDeviceProtocol>(); pointer->IsBusy(pointer);) {
    auto& [x, y, code] = states.emplace_back();
    IgnoreStatus(pointer->GetPosition(pointer, &x, &y, nullptr),
                 "the test judges the step by what follows");
    IgnoreStatus(pointer->GetButtonCode(pointer, &code),
                 "the test judges the step by what follows");
  }
  // The first two moves merge into (100, 200). The move to (102, 199) while the button is down is
  // small enough to count as part of the click, so the release is still reported at (100, 200) and
  // the new position follows. Each of the two wheel steps is followed by None, which keeps them
  // apart.
  const std::vector<State> expected = {{100, 200, Code::None},      {100, 200, Code::Left},
                                       {100, 200, Code::None},      {102, 199, Code::None},
                                       {102, 199, Code::WheelDown}, {102, 199, Code::None},
                                       {102, 199, Code::WheelDown}, {102, 199, Code::None}};
  EXPECT_EQ(states, expected);
}

TEST_F(BoardConsole, AMouseMovesThePointerWithinItsRangeAndItsSmallStepsAddUp) {
  fake::Mouse mouse;
  // The mouse appears only after POST, so the driver gets some time to find it and set it up.
  RunFor(Milliseconds(10));
  EXPECT_TRUE(mouse.reports_in_boot_layout());
  auto* pointer = LocateProtocol<PointerDeviceProtocol>();
  // The pointer starts in the middle of the range, at (100 + 800 / 2, 50 + 600 / 2) = (500, 350).
  // The last position inside is (899, 649).
  ASSERT_OK(pointer->SetRange(pointer, 100, 50, 800, 600));

  using State = std::tuple<int32_t, int32_t, Code>;
  // Drains the queue and returns the last state. It reads at least once, so there is a result even
  // if nothing is pending.
  const auto newest = [&] {
    State state{};
    auto& [x, y, code] = state;
    do {
      IgnoreStatus(pointer->GetPosition(pointer, &x, &y, nullptr),
                   "the test judges the step by what follows");
      IgnoreStatus(pointer->GetButtonCode(pointer, &code),
                   "the test judges the step by what follows");
    } while (pointer->IsBusy(pointer));
    return state;
  };
  // The steps build on each other: each starts at the position and with the buttons that the one
  // before left. The first gives (500 + 50, 350 - 20) = (550, 330). Movement past an edge is lost,
  // so (10, 5) after the jump to the corner gives (110, 55).
  const struct {
    std::function<void()> step;
    State after;
  } steps[] = {
      {[&] { mouse.MoveBy(50, -20); }, {550, 330, Code::None}},
      {[&] { mouse.MoveBy(-1000, -1000); }, {100, 50, Code::None}},
      {[&] { mouse.MoveBy(10, 5); }, {110, 55, Code::None}},
      {[&] { mouse.MoveBy(5000, 5000); }, {899, 649, Code::None}},
      {[&] { mouse.MoveBy(-400, -300); }, {499, 349, Code::None}},
      {[&] { mouse.Hold(fake::Button::Left); }, {499, 349, Code::Left}},
      // Each step is within a click's slack, but together they drag.
      {[&] { mouse.MoveBy(2, 0), mouse.MoveBy(2, 0), mouse.MoveBy(2, 0); }, {505, 349, Code::Left}},
      {[&] { mouse.Hold(fake::Button::None); }, {505, 349, Code::None}},
      {[&] { mouse.Hold(fake::Button::Right); }, {505, 349, Code::Right}},
  };
  for (size_t index = 0; index < std::size(steps); ++index) {
    steps[index].step();
    EXPECT_EQ(newest(), steps[index].after) << "step " << index;
  }

  // The right button is still down from the last step. Its release accounts for the first None in
  // the expected codes.
  mouse.Hold(fake::Button::None);
  mouse.TurnWheel(1);
  std::vector<Code> codes;
  while (pointer->IsBusy(pointer)) {
    IgnoreStatus(pointer->GetPosition(pointer, nullptr, nullptr, nullptr),
                 "the test judges the step by what follows");
    IgnoreStatus(pointer->GetButtonCode(pointer, &codes.emplace_back()),
                 "the test judges the step by what follows");
  }
  EXPECT_EQ(codes, (std::vector{Code::None, Code::WheelUp, Code::None}));
}

// The controller has one output buffer for both ports: a key that waits there when the mouse is
// switched on holds back the mouse's answers, and is the keyboard's driver's to take.
TEST_F(BoardConsole, AKeyInTheControllerIsLeftForTheKeyboardAndThePs2MouseStartsAfterIt) {
  constexpr uint8_t kKey = 0x53;
  fake::Ps2Controller controller;
  auto* pointer = LocateProtocol<PointerDeviceProtocol>();
  ASSERT_OK(pointer->SetRange(pointer, 0, 0, 1024, 768));
  controller.SendFromKeyboard(kKey);
  // Both calls must succeed although the waiting key blocks the mouse's answers, and the key must
  // still be there afterwards.
  ASSERT_OK(pointer->Start(pointer));
  ASSERT_OK(pointer->Initialize(pointer));
  EXPECT_EQ(controller.TakeKeyboardByte(), kKey);

  // With the key gone, a second call can switch the mouse on.
  ASSERT_OK(pointer->Initialize(pointer));
  ASSERT_TRUE(controller.mouse_reports());
  controller.MoveMouse(10, 5);
  controller.SendFromKeyboard(kKey);
  controller.MoveMouse(10, 5);
  // Time has to pass before the key is taken, so that the driver meets it between the two reports
  // and has the chance to take it wrongly.
  RunFor(Milliseconds(20));
  // The mouse's report before the key is read; the key and what follows it wait for the keyboard.
  EXPECT_EQ(controller.TakeKeyboardByte(), kKey);
  RunFor(Milliseconds(20));
  int32_t x = 0, y = 0;
  while (pointer->IsBusy(pointer)) ASSERT_OK(pointer->GetPosition(pointer, &x, &y, nullptr));
  // The pointer starts at the middle, (512, 384). Both reports of (10, 5) count, which gives (532,
  // 394); losing the one behind the key would give (522, 389).
  EXPECT_EQ(std::pair(x, y), std::pair(532, 394));
}

}  // namespace

namespace {

// In the first byte of a packet, bits 0 to 2 are the buttons, bit 3 is always set, bits 4 and 5
// are the signs of x and y, and bits 6 and 7 flag overflow. The mouse counts y upwards, so the
// decoder negates it.
TEST(Ps2Packets, SignsButtonsOverflowAWheelAndALostByte) {
  using board::MouseMove;
  const struct {
    bool wheel;
    std::vector<uint8_t> bytes;
    // Each move is {x, y, buttons, wheel}. For 0x19, 0xF6, 0 the sign bit makes x 0xF6 - 256 =
    // -10, with the left button down. 0x4C flags an overflow in x, so both movements are dropped
    // but the middle button is kept.
    std::vector<MouseMove> moves;
  } cases[] = {
      {false, {0x08, 10, 5}, {{10, -5, 0, 0}}},
      {false, {0x19, 0xF6, 0, 0x2A, 0, 0xFB}, {{-10, 0, 1, 0}, {0, 5, 2, 0}}},
      {false, {0x4C, 200, 1}, {{0, 0, 4, 0}}},
      // A byte lost from the packet before: what follows is read from its first byte on.
      {false, {0x05, 0x02, 0x08, 1, 1}, {{1, -1, 0, 0}}},
      {true, {0x08, 0, 0, 0xFF, 0x09, 3, 0, 2}, {{0, 0, 0, 1}, {3, 0, 1, -2}}},
  };
  for (const auto& [wheel, bytes, moves] : cases) {
    // A new decoder for each case, so that no partial packet carries over.
    board::Ps2Packets packets;
    packets.ExpectWheel(wheel);
    std::vector<MouseMove> taken;
    for (const uint8_t byte : bytes) {
      if (const auto move = packets.Take(byte)) taken.push_back(*move);
    }
    EXPECT_EQ(taken, moves) << testing::PrintToString(bytes);
  }
}

TEST(KeyFont, EveryLabelHasItsGlyphsAndDamagedDataDrawsNothing) {
  const board::KeyFont font = board::KeyFont::Board();
  ASSERT_FALSE(font.empty());
  for (const TextView label : {u"`~!@#$%^&*()_+{}|:\"<>?", u"EnterPgDnF12", u"←↑→↓"}) {
    for (const char16_t character : label) {
      EXPECT_GT(font.Measure({&character, 1}), 0) << Narrow({&character, 1});
    }
  }

  // A capital H on a black key: its stems are lit, its counters are not.
  constexpr int kWidth = 20, kHeight = 20;
  // All pixels start at 0, so any other value was drawn by the font.
  std::vector<efi::BltPixel> key(kWidth * kHeight);
  font.Draw(key, kWidth, 2, 16, u"H", 0xFFFFFF);
  const auto lit = [&](int x, int y) { return key[y * kWidth + x] != 0; };
  EXPECT_TRUE(std::any_of(key.begin(), key.end(), [](efi::BltPixel pixel) { return pixel; }));
  EXPECT_FALSE(lit(0, 0) || lit(kWidth - 1, kHeight - 1));
  // This point lies midway between the stems and a quarter of the capital height above the
  // baseline at 16, so it is below the crossbar.
  EXPECT_FALSE(lit(2 + font.Measure(u"H") / 2, 16 - font.capital_height() / 4));

  const Bytes data = embedded::KeyFont();
  // Data cut short, even by its last byte, must give an empty font and not a partial one.
  for (const size_t cut : {size_t{3}, size_t{11}, data.size() - 1}) {
    EXPECT_TRUE(board::KeyFont(data.first(cut)).empty()) << cut;
  }
}

}  // namespace
