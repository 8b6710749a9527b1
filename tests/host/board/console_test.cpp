#include "platform/protocols/key_code_input.h"
#include "platform/protocols/pointer_device.h"
#include "tests/host/board/board_fixture.h"

namespace {

using BoardConsole = BoardTest;
using Code = PointerButtonCode;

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
  EXPECT_EQ(input->ReadKey(input, &key), Status::NotReady);
}

TEST_F(BoardConsole, ClicksAndWheelStepsBetweenTwoPollsAllArrive) {
  tablet().MoveTo(10, 10);
  tablet().MoveTo(100, 200);
  tablet().Hold(Button::Left);
  tablet().MoveTo(102, 199);
  tablet().Hold(Button::None);
  tablet().TurnWheel(-2);

  using State = std::tuple<int32_t, int32_t, Code>;
  std::vector<State> states;
  for (auto* pointer = LocateProtocol<PointerDeviceProtocol>(); pointer->IsBusy(pointer);) {
    auto& [x, y, code] = states.emplace_back();
    pointer->GetPosition(pointer, &x, &y, nullptr);
    pointer->GetButtonCode(pointer, &code);
  }
  const std::vector<State> expected = {{100, 200, Code::None},      {100, 200, Code::Left},
                                       {100, 200, Code::None},      {102, 199, Code::None},
                                       {102, 199, Code::WheelDown}, {102, 199, Code::None},
                                       {102, 199, Code::WheelDown}, {102, 199, Code::None}};
  EXPECT_EQ(states, expected);
}

}  // namespace
