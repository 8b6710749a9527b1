#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/legacy/legacy_selection.h"
#include "engine/boot/options/boot_list.h"
#include "engine/boot/options/option_choices.h"
#include "engine/core/model/control.h"
#include "engine/core/saving/save.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "platform/formats/legacy_dev_order.h"
#include "tests/host/system/boot/boot_fixture.h"

namespace {

using boot::Order;

class LegacyBootTest : public BootTest {
 protected:
  struct Attempt {
    Order sequence;
    bool had_logo_table;
  };

  LegacyBootTest() {
    SwitchOn({.legacy_bios = true});
    attempts.clear();
  }

  static void StoreHardDisks(const Order& entries) {
    ByteVector image;
    LegacyGroup{2, entries}.AppendTo(image);
    IgnoreStatus(WriteVariable(boot_variable::kLegacyDevOrder, kStoredRuntimeVariable, image),
                 "the test judges the step by what follows");
  }

  Order StoredGroup(size_t index) {
    return LegacyDevOrder::Parse(variables().Value(u"LegacyDevOrder")).groups.at(index).entries;
  }

  static void RecordAttempts() { LocateProtocol<LegacyBiosProtocol>()->LegacyBoot = Record; }

  static Status EFIAPI Record(LegacyBiosProtocol*, const void*, uint32_t, void*) {
    const std::span<BbsTableEntry> table = boot::BbsTable::Locate()->entries;
    Attempt attempt{{}, !fake::Chipset::Get().AcpiTable("BGRT").empty()};
    for (size_t priority = 0; priority < table.size(); ++priority) {
      for (size_t index = 0; index < table.size(); ++index) {
        if (table[index].priority == priority) attempt.sequence.push_back(index);
      }
    }
    attempts.push_back(attempt);
    return Status::NotFound;
  }

  // As the priorities page of the hard disks does it.
  static void Choose(size_t position, uint16_t choice) {
    boot::SelectBootEntryByIndex(0);
    engine::Control row{.handle = engine::EngineHiiHandle()};
    boot::BuildLegacyPriorityOptions(row, position);
    EXPECT_OK(
        engine::SetVariableValue(engine::variable::kLegacyDevOrder, row.offset, AsBytes(choice)));
  }

  static inline std::vector<Attempt> attempts;
};

TEST_F(LegacyBootTest, ADeviceStaysDisabledOnlyWhileItIsListed) {
  StoreHardDisks({0xFF05, 3});
  PowerOn();
  EXPECT_EQ(StoredGroup(0), (Order{5, 3}));
  EXPECT_EQ(Number(u"LegacyDev"), 3u);

  IgnoreStatus(WriteVariable(boot_variable::kDisabledDevs, kStoredBootVariable,
                             boot::BbsTable::Locate()->PathOf(5)->bytes()),
               "the test judges the step by what follows");
  StoreHardDisks({0xFF05, 3});
  Reboot();
  EXPECT_EQ(StoredGroup(0), (Order{3, 0xFF05}));
}

TEST_F(LegacyBootTest, TheMenuListsEachDeviceAndPutsThePickedOneFirst) {
  StoreHardDisks({5, 3});
  PowerOn();
  RecordAttempts();
  EXPECT_EQ(Number(u"BootNowCount"), 4u);
  EXPECT_EQ(boot::GetBootListEntryName(2, boot::ListOrder::Table), u"USB SATA Device 6 CD/DVD ROM");
  OpenBootMenu();
  EXPECT_TRUE(console().Shows(u"Legacy Disk A"));
  Press(Key::Down, Key::Enter);
  ASSERT_FALSE(attempts.empty());
  EXPECT_EQ(attempts[0].sequence, (Order{3, 5, 6, 7}));
  EXPECT_FALSE(attempts[0].had_logo_table);
}

TEST_F(LegacyBootTest, EditsInSetupSurviveAResetAndSteerTheBoot) {
  PowerOn();
  InSetup([] {
    Choose(0, 0xFFFF);
    EXPECT_EQ(boot::GetBootOptionName(*boot::SelectedLegacyOption()), u"Legacy Disk B");
    EXPECT_TRUE(
        boot::IsBootListEntryDisabled(0, boot::ListOrder::Table, boot::DisabledTest::CachedOrder));
    const uint16_t network = 2;
    EXPECT_OK(engine::SetVariableValue(engine::variable::kBootOrder, 0, AsBytes(network)));
    EXPECT_OK(engine::SaveAllVariables());
  });
  EXPECT_EQ(StoredGroup(0), Order{7});
  EXPECT_EQ(StoredGroup(2), (Order{5, 0xFF03}));

  Reboot();
  RecordAttempts();
  ASSERT_TRUE(RunUntilSetup());
  ASSERT_EQ(attempts.size(), 4u) << "the hard disks' option is tried once for each device";
  EXPECT_EQ(attempts[0].sequence, (Order{7, 6, 5}));

  Reboot();
  InSetup([] {
    engine::LoadDefaultValues(engine::StandardDefaults(), nullptr);
    EXPECT_OK(engine::SaveAllVariables());
  });
  EXPECT_EQ(StoredOrder(), (Order{0, 1, 2}));
  EXPECT_EQ(StoredGroup(0), (Order{3, 5}));
  EXPECT_TRUE(variables().Value(u"DisabledDevs").empty());
}

}  // namespace
