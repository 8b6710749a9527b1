#include "platform/formats/nvar_store.h"

#include <gtest/gtest.h>

#include "tests/host/platform/nvar_records.h"

namespace {

constexpr Guid kVendor{"EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9"};

std::optional<ByteVector> Find(Bytes image, TextView name, const Guid& guid = kVendor) {
  const auto value = NvarFindVariable(image, name, guid);
  return value ? std::optional(ToVector(*value)) : std::nullopt;
}

TEST(NvarStore, AChainGivesItsLastSoundVersion) {
  ByteVector image = nvar::Chain("Setup", kVendor, {{1}, {2, 2}, {3, 3, 3}});
  EXPECT_EQ(Find(image, u"Setup"), ByteVector({3, 3, 3}));
  EXPECT_EQ(Find(image, u"Set"), std::nullopt);
  EXPECT_EQ(Find(image, u"Setup", kDefaultStoreGuid), std::nullopt);

  image.pop_back();
  EXPECT_EQ(Find(image, u"Setup"), ByteVector({2, 2}));
}

TEST(NvarStore, AWrongChecksumCostsOnlyItsOwnRecord) {
  const NvarVariable variables[] = {{u"A", kDefaultStoreGuid, {1, 2}}, {u"B", kVendor, {3}}};
  ByteVector image = BuildNvarStore(variables);
  EXPECT_EQ(Find(image, u"A", kDefaultStoreGuid), ByteVector({1, 2}));
  EXPECT_TRUE(SameBytes(Bytes(image).last(16), AsBytes(kDefaultStoreGuid)));

  ++image[15];  // The first byte of A's value.
  EXPECT_EQ(Find(image, u"A", kDefaultStoreGuid), std::nullopt);
  EXPECT_EQ(Find(image, u"B"), ByteVector({3}));
}

TEST(NvarStore, RecordsThatPointOutsideThemselvesArePassedOver) {
  const ByteVector damaged[] = {
      nvar::Record(0x82, ByteVector{200, 'A', 0, 9}, false),          // GUID index.
      nvar::Record(0x82, ByteVector{0, 'A'}, false),                  // Name without an end.
      nvar::Record(0x92, ByteVector{0, 'A', 0, 9, 0, 99, 0}, false),  // Extended header's size.
  };
  for (const ByteVector& record : damaged) {
    ByteWriter image;
    image.Append(record).Append(nvar::Chain("A", kVendor, {{7}})).Write(kVendor);
    EXPECT_EQ(Find(image.bytes(), u"A"), ByteVector({7}));
  }
}

}  // namespace
