#include "platform/decompress.h"
#include "platform/event.h"
#include "platform/variables.h"
#include "tests/host/platform/firmware_fixture.h"

namespace {

using Services = FirmwareTest;

constexpr VariableId kStored = GlobalVariable(u"A name longer than the first guess");
constexpr VariableId kVolatile = GlobalVariable(u"B");

TEST_F(Services, VariablesReadBackAndOnlyStoredOnesSurviveAReset) {
  ASSERT_OK(WriteVariable(kStored, kStoredBootVariable, AsBytes(uint32_t{7})));
  ASSERT_OK(WriteVariable(kVolatile, kVolatileBootVariable, ByteVector(5000, 1)));
  EXPECT_EQ(ReadVariableAlloc(kVolatile)->size(), 5000u);
  EXPECT_EQ(ReadVariable<uint16_t>(kStored).status(), Status::BadBufferSize);
  EXPECT_EQ(ListVariables().size(), 2u);

  Start([] { ResetSystem(efi::ResetType::Cold); });
  ASSERT_TRUE(RunToReset());
  PowerCycle();
  EXPECT_EQ(*ReadVariable<uint32_t>(kStored), 7u);
  EXPECT_EQ(ReadVariableAlloc(kVolatile).status(), Status::NotFound);
}

TEST_F(Services, ATimerWaitsForItsPriorityAndMayCloseItself) {
  int ticks = 0;
  Event timer;
  timer = *Event::Every(Milliseconds(10), [&] {
    if (ticks == 2) timer.Close();
    ++ticks;
  });
  {
    const TplGuard raised(efi::Tpl::Callback);
    Stall(Seconds(1));
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(WaitForAny(std::array{SystemTable().ConIn->WaitForKey}).status(),
              Status::Unsupported);
  }
  EXPECT_EQ(ticks, 1);
  Stall(Seconds(1));
  EXPECT_EQ(ticks, 3);
}

TEST_F(Services, StartedCodeWaitsForTheTestsKeys) {
  efi::InputKey key{};
  Start([&] {
    efi::SimpleTextInputProtocol* input = SystemTable().ConIn;
    if (WaitForAny(std::array{input->WaitForKey}))
      IgnoreStatus(input->ReadKeyStroke(input, &key), "the test judges the step by what follows");
  });
  RunFor(Seconds(3));
  EXPECT_TRUE(IsRunning());
  Press(Key::F10);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(key.ScanCode, efi::ScanCode::F10);
}

TEST_F(Services, TheNewerCollationIsPreferredAndTheFirstVersionStandsIn) {
  for (const auto& collation : LocateHandles<efi::UnicodeCollationProtocol>()) {
    IgnoreStatus(UninstallProtocol(collation, efi::UnicodeCollationProtocol::kGuid,
                                   HandleProtocol<efi::UnicodeCollationProtocol>(collation)),
                 "the test judges the step by what follows");
  }
  EXPECT_FALSE(LocateUnicodeCollation());
  const efi::UnicodeCollationProtocol first{}, newer{};
  efi::Handle handle = nullptr;
  ASSERT_OK(InstallProtocol(handle, efi::UnicodeCollationProtocol::kFirstVersionGuid, &first));
  EXPECT_EQ(LocateUnicodeCollation(), &first);
  ASSERT_OK(InstallProtocol(newer));
  EXPECT_EQ(LocateUnicodeCollation(), &newer);
}

TEST(Decompress, SucceedsOnlyForAWholeStreamOfTheStatedSize) {
  // Both hold 40,000 times the letter a.
  const ByteVector deflated = {
      0xED, 0xC1, 0x31, 0x01, 0x00, 0x00, 0x00, 0xC2, 0xA0, 0xAC, 0xEB, 0x5F, 0xC2, 0xCB,
      0x16, 0x40, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x37};
  const ByteVector lzma = {
      0x5D, 0x00, 0x00, 0x04, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x30,
      0xEF, 0xFB, 0xBF, 0xFE, 0xA3, 0xB1, 0x5E, 0xE5, 0xF8, 0x3F, 0xB2, 0xAA, 0x26, 0x55, 0xF8,
      0x68, 0x70, 0x41, 0x70, 0x15, 0x0F, 0x8D, 0xFD, 0x1E, 0x4C, 0x1B, 0x8A, 0x42, 0xB7, 0x19,
      0xF4, 0x69, 0x18, 0x71, 0xAE, 0x66, 0x23, 0x8A, 0x8A, 0x4D, 0x2F, 0xA3, 0x0D, 0xD9, 0x7F,
      0xA6, 0xE3, 0x8C, 0x23, 0x11, 0x53, 0xE0, 0x59, 0x18, 0xC5, 0x75, 0x8A, 0xE2, 0x77, 0xF8,
      0xB6, 0x94, 0x7A, 0x63, 0x23, 0x83, 0xD8, 0x73, 0xFF, 0xFF, 0x85, 0xF8, 0x00, 0x00};
  const std::pair<Bytes, Status (*)(Bytes, MutableBytes)> cases[] = {{deflated, InflateRaw},
                                                                     {lzma, DecodeLzma}};
  for (const auto& [compressed, decode] : cases) {
    ByteVector output(40'001);
    const MutableBytes exact = MutableBytes(output).first(40'000);
    EXPECT_OK(decode(compressed, exact));
    EXPECT_TRUE(SameBytes(exact, ByteVector(40'000, 'a')));
    EXPECT_TRUE(IsError(decode(compressed, output)));
    EXPECT_TRUE(IsError(decode(compressed, exact.first(39'999))));
    EXPECT_TRUE(IsError(decode(compressed.first(compressed.size() / 2), exact)));
  }
}

}  // namespace
