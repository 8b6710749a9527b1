#include "engine/core/config/config_string.h"

#include <gtest/gtest.h>

#include "tests/host/platform/printing.h"

namespace engine {
namespace {

TEST(ConfigString, IsWrittenInTheCaseThatDriversCompareWith) {
  EXPECT_EQ(BuildConfigHeader(Guid{"000000A1-00B2-0000-C300-0000000000D4"}, u"Se\u00FF",
                              ByteVector{0x7F, 0xFF, 4, 0}),
            u"GUID=a1000000b2000000c3000000000000d4&NAME=0053006500ff&PATH=7fff0400");
  EXPECT_EQ(FormatBlock(0x1A, ByteVector{0xCD, 0xAB}), u"OFFSET=1a&WIDTH=2&VALUE=ABCD");
  EXPECT_EQ(FormatNameValue(u"N", ByteVector{0xCD, 0xAB}), u"N=ABCD");
  // A long value is text, which ends at its terminator or else at its size.
  EXPECT_EQ(FormatNameValue(u"N", AsBytes(u"AJ\0zz")), u"N=0041004A");
  EXPECT_EQ(FormatNameValue(u"N", ElementBytes(TextView(u"AAAAAB").substr(0, 5))),
            u"N=00410041004100410041");
}

TEST(ConfigString, BlocksAreFittedToTheirWidthAndEndAtTheNextHeader) {
  const auto body = GetConfigBody(
      u"GUID=00&NAME=00&PATH=00&OFFSET=0&WIDTH=3&VALUE=1a2&OFFSET=4&WIDTH=1&VALUE=FFEE"
      u"&GUID=00&NAME=00&PATH=00&ALTCFG=0000&OFFSET=0&WIDTH=1&VALUE=99");
  ASSERT_OK(body);
  const auto blocks = ParseBlocks(*body, 5);
  ASSERT_OK(blocks);
  ASSERT_EQ(blocks->size(), 2u);
  EXPECT_EQ(blocks->front().value, ByteVector({0xA2, 0x01, 0}));
  EXPECT_EQ(blocks->back().offset, 4u);
  EXPECT_EQ(blocks->back().value, ByteVector({0xEE}));
}

TEST(ConfigString, MalformedAnswersAreRefused) {
  EXPECT_EQ(GetConfigBody(u"GUID=00&NAME=00&OFFSET=0&WIDTH=1&VALUE=1").status(), Status::NotFound);
  for (const TextView body :
       {u"OFFSET=4&WIDTH=2&VALUE=1", u"OFFSET=ffffffffffffffff&WIDTH=2&VALUE=1",
        u"OFFSET=0&WIDTH=x&VALUE=1", u"OFFSET=0&WIDTH=1&VALUE=g", u"OFFSET=0&WIDTH=1"}) {
    EXPECT_EQ(ParseBlocks(body, 5).status(), Status::InvalidParameter) << Narrow(body);
  }
}

TEST(ConfigString, ANameIsMatchedWholeAndAfterTheHeader) {
  const TextView body =
      *GetConfigBody(u"GUID=11&NAME=22&PATH=33&MYID=44&ID=5&NAME=00410042004300440045");
  EXPECT_EQ(*ParseNameValue(body, u"ID", 2), ByteVector({5, 0}));
  EXPECT_EQ(TextFromField(*ParseNameValue(body, u"NAME", 20)), u"ABCDE");
  EXPECT_EQ(*ParseNameValue(body, u"NAME", 9), ByteVector({'A', 0, 'B', 0, 'C', 0, 'D', 0, 0}));
  EXPECT_EQ(ParseNameValue(body, u"PATH", 1).status(), Status::NotFound);
}

}  // namespace
}  // namespace engine
