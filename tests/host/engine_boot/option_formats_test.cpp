#include <gtest/gtest.h>

#include "engine/boot/identity/device_path_text.h"
#include "engine/boot/options/key_options.h"
#include "engine/boot/options/order.h"
#include "platform/byte_writer.h"
#include "platform/formats/legacy_dev_order.h"

namespace boot {
namespace {

constexpr uint16_t kOff = 0xFFFF;

TEST(LoadOptionTest, AValueThatEndsBeforeItsPathDoesIsRefused) {
  const LoadOption option{.description = u"OS", .path = DevicePath().AppendFile(u"a")};
  const ByteVector value = option.Serialize();
  EXPECT_EQ(LoadOption::Parse(value)->path, option.path);
  for (size_t size = 0; size < value.size(); ++size) {
    EXPECT_FALSE(LoadOption::Parse(Bytes(value).first(size))) << size;
  }
  ByteVector short_node = value;
  short_node[14] = 2;
  EXPECT_FALSE(LoadOption::Parse(short_node));
}

TEST(LoadOptionTest, NamesHaveExactlyFourDigitsInEitherCase) {
  EXPECT_EQ(OptionNumberOf(u"Boot", u"boot00aF"), 0xAF);
  for (const TextView name : {u"BootOrder", u"BootNext", u"Boot00001", u"Boot001", u"Key00001"}) {
    EXPECT_FALSE(OptionNumberOf(u"Boot", name));
  }
}

TEST(KeyOptionTest, JoinsItsKeysAndNeedsAllOfThem) {
  const ByteVector value =
      ByteWriter().U32(2u << 30 | 0x300).U32(7).U16(3).U16(0x0F).U16(0).U16(0).U16('a').Take();
  const KeyOption parsed = *KeyOption::Parse(value);
  EXPECT_EQ(parsed.option, 3);
  EXPECT_EQ(static_cast<int>(parsed.key.scan_code), 0x0F);
  EXPECT_EQ(parsed.key.character, u'a');
  EXPECT_EQ(parsed.key.shift_state, 0x8000000Fu);
  EXPECT_FALSE(KeyOption::Parse(Bytes(value).first(value.size() - 1)));
}

TEST(LegacyDevOrderTest, StopsAtAGroupThatIsOddEmptyOrTooLong) {
  for (const uint16_t length : {0, 3, 6}) {
    ByteVector image;
    LegacyGroup{2, {5, 3}}.AppendTo(image);
    const LegacyDevOrder order =
        LegacyDevOrder::Parse(ByteWriter().Append(image).U32(3).U16(length).U16(6).bytes());
    EXPECT_TRUE(order.damaged);
    ASSERT_EQ(order.groups.size(), 1u);
    EXPECT_EQ(order.groups[0].entries, (Order{5, 3}));
  }
}

TEST(OrderTest, AChoiceMovesTheOtherPositions) {
  const struct {
    Order before;
    size_t position;
    uint16_t choice;
    Order after;
  } cases[] = {{{5, 3, 7}, 0, 7, {7, 3, 5}},          {{5, 3, 7}, 0, kOff, {3, 7, kOff}},
               {{5, kOff, kOff}, 2, 3, {5, 3, kOff}}, {{5, 3, kOff}, 2, 5, {3, 5, kOff}},
               {{5, 3, kOff}, 0, 7, {7, 3, kOff}},    {{5, 3}, 2, 5, {5, 3}}};
  for (auto c : cases) {
    PlaceInOrder(c.before, c.position, c.choice, kOff);
    EXPECT_EQ(c.before, c.after);
  }
}

TEST(OrderTest, OnlyMarkersAreFilledWithTheMissingOptions) {
  OptionTable table;
  for (const uint16_t number : {0xFFFF, 0xFFFE, 3, 4}) table.Add({{}, number});
  const uint16_t marker = table.free_number();
  EXPECT_EQ(marker, 0xFFFD);
  EXPECT_EQ(FillDisabledPositions({3, marker, 4, marker, marker}, table),
            (Order{3, 0xFFFF, 4, 0xFFFE}));
}

TEST(DevicePathTextTest, NamesEachNode) {
  DevicePath path;
  path.Append(efi::AcpiNode{}).Append(efi::PciNode{2, 0x1F}).Append(efi::SataNode{});
  path.Append(efi::HardDriveNode{1, 0, 0, {0x78, 0x56, 0x34, 0x12}, 1, 1}).AppendFile(u"a.efi");
  EXPECT_EQ(DevicePathToText(path),
            u"PCI(1F|2)\\DevicePath(Type 3, SubType 12)HD(Part1,Sig12345678)a.efi\\");
  EXPECT_EQ(DevicePathToText(path.AppendFile(Text(600, u'x'))).size(), 511u);
}

}  // namespace
}  // namespace boot
