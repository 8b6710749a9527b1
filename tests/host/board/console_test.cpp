#include <algorithm>

#include "board/console/key_font.h"
#include "embedded/KeyFont.h"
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
    IgnoreStatus(pointer->GetPosition(pointer, &x, &y, nullptr),
                 "the test judges the step by what follows");
    IgnoreStatus(pointer->GetButtonCode(pointer, &code),
                 "the test judges the step by what follows");
  }
  const std::vector<State> expected = {{100, 200, Code::None},      {100, 200, Code::Left},
                                       {100, 200, Code::None},      {102, 199, Code::None},
                                       {102, 199, Code::WheelDown}, {102, 199, Code::None},
                                       {102, 199, Code::WheelDown}, {102, 199, Code::None}};
  EXPECT_EQ(states, expected);
}

}  // namespace

namespace {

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
  std::vector<efi::BltPixel> key(kWidth * kHeight);
  font.Draw(key, kWidth, 2, 16, u"H", 0xFFFFFF);
  const auto lit = [&](int x, int y) { return key[y * kWidth + x] != 0; };
  EXPECT_TRUE(std::any_of(key.begin(), key.end(), [](efi::BltPixel pixel) { return pixel; }));
  EXPECT_FALSE(lit(0, 0) || lit(kWidth - 1, kHeight - 1));
  EXPECT_FALSE(lit(2 + font.Measure(u"H") / 2, 16 - font.capital_height() / 4));

  const Bytes data = embedded::KeyFont();
  for (const size_t cut : {size_t{3}, size_t{11}, data.size() - 1}) {
    EXPECT_TRUE(board::KeyFont(data.first(cut)).empty()) << cut;
  }
}

}  // namespace
