#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/device_path.h"
#include "platform/digest.h"
#include "platform/format.h"
#include "platform/ref.h"
#include "platform/secret.h"
#include "tests/host/platform/printing.h"

namespace {

TEST(ByteReader, FailsForGoodAtTheFirstReadThatDoesNotFit) {
  const ByteVector bytes =
      ByteWriter().U16(0x1234).BigU16(0x5678).TerminatedText(u"Hi").U8(9).Take();
  ByteReader reader(bytes);
  EXPECT_EQ(reader.BigU16(), 0x3412);
  EXPECT_EQ(reader.U16(), 0x7856);
  EXPECT_EQ(reader.TerminatedText(), u"Hi");
  EXPECT_TRUE(reader.ok());

  EXPECT_EQ(reader.U16(), 0);
  reader.Seek(0);
  EXPECT_EQ(reader.U8(), 0);
  EXPECT_FALSE(reader.ok());

  EXPECT_FALSE(Slice(Bytes(bytes), 2, SIZE_MAX));
  EXPECT_FALSE(ReadAt<uint32_t>(bytes, bytes.size() - 3));
  EXPECT_EQ(ByteReader(Bytes(bytes).subspan(4, 4)).TerminatedText(), u"");
}

TEST(FormatWideString, PrintsByTheArgumentsOwnType) {
  const std::pair<Text, TextView> cases[] = {
      {FormatWideString(u"%02d:%3d|%-3d|%04d", 5, 7, 7, -3), u"05:  7|7  |-003"},
      {FormatWideString(u"%ld %d", UINT64_MAX, INT64_MIN),
       u"18446744073709551615 -9223372036854775808"},
      {FormatWideString(u"%x %0*X %c 5%%", int8_t{-1}, 4, 0xAB, u'é'), u"ff 00AB é 5%"},
      {FormatWideString(u"%s/%a", Text(u"wide"), "narrow"), u"wide/narrow"},
      {FormatWideString(u"%g", Guid{"8BE4DF61-93CA-11D2-AA0D-00E098032B8C"}),
       u"8be4df61-93ca-11d2-aa0d-00e098032b8c"},
      {FormatWideString(u"%r %r", Status::CrcError, Status{0x77}),
       u"EFI_CRC_ERROR Status Code(77)"},
      {FormatWideString(u"%s|%s|%q|%", 12), u"12||%q|%"},
  };
  for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);
}

TEST(DevicePath, AcceptsOnlyWellFormedPaths) {
  DevicePath path;
  path.Append(efi::PciNode{.Function = 2, .Device = 0x1F}).AppendFile(u"a");
  const ByteVector expected = {1, 1, 6, 0, 2, 0x1F, 4, 4, 8, 0, 'a', 0, 0, 0, 0x7F, 0xFF, 4, 0};
  EXPECT_EQ(ToVector(path.bytes()), expected);
  EXPECT_EQ(DevicePath::Parse(expected)->Find<efi::PciNode>()->Device, 0x1F);

  for (size_t size = 0; size < expected.size(); ++size) {
    EXPECT_FALSE(DevicePath::Parse(Bytes(expected).first(size))) << size;
  }
  EXPECT_FALSE(DevicePath::Parse(ByteVector{1, 1, 0, 0, 0x7F, 0xFF, 4, 0}));
}

TEST(Ref, WeakPointersClearAndADestructorMayTakeReferences) {
  struct Node : RefCounted {
    explicit Node(int& deaths) : deaths(deaths) { const Ref early(this); }
    ~Node() override {
      const Ref late(this);
      ++deaths;
    }
    int& deaths;
  };
  int deaths = 0;
  Ref<Node> node = MakeRef<Node>(deaths);
  std::vector<Weak<Node>> watchers(3, node);
  watchers.erase(watchers.begin() + 1);
  EXPECT_EQ(watchers[1].get(), node.get());

  node = nullptr;
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(watchers[0] || watchers[1]);
}

TEST(SecretText, LeavesNoRemovedCharacterBehind) {
  SecretText secret(u"abc");
  secret.Erase(0);
  secret.RemoveLast();
  EXPECT_EQ(TextView(secret.c_str(), 3), TextView(u"b\0\0", 3));
}

TEST(Digest, MatchesThePublishedVectors) {
  const std::initializer_list<Bytes> abc = {ElementBytes(std::string_view("a")),
                                            ElementBytes(std::string_view("bc"))};
  EXPECT_EQ(ByteReader(Md5(abc)).BigU32(), 0x90015098);
  EXPECT_EQ(ByteReader(Sha256(abc)).BigU32(), 0xBA7816BF);
}

}  // namespace
