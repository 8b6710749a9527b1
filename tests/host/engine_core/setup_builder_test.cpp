#include "engine/core/builder/setup_builder.h"

#include "build_settings.h"
#include "engine/core/browser/callback_context.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/builder/package_changes.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "forms/every_kind.h"
#include "forms/interactive.h"
#include "forms/plugged_in.h"
#include "forms/plugged_in_updated.h"
#include "platform/byte_reader.h"
#include "platform/format.h"
#include "platform/pool.h"
#include "platform/services.h"
#include "platform/variables/page_variables.h"
#include "platform/variables/password_record.h"
#include "tests/host/engine_core/forms_fixture.h"
#include "tests/host/fake/project_files.h"

namespace engine {
namespace {

namespace card = forms::plugged_in;
namespace updated = forms::plugged_in_updated;
namespace kinds = forms::every_kind;
using Pages = std::vector<PageIndex>;

uint64_t StoredPageCount() {
  const uint64_t count =
      ReadVariable<uint64_t>(page_variable::kDynamicPageCount).value_or(UINT64_MAX);
  EXPECT_EQ(LoadUnsigned(CurrentValues().Get(variable::kDynamicPageCount)), count);
  return count;
}

using SetupBuilderTest = FormsTest;

TEST_F(SetupBuilderTest, TheSetupDataIsFoundAmongOtherSections) {
  const auto add_section = [&](Bytes contents) {
    flash().AddSection(build_settings::kDriverFile, efi::SectionType::FreeformSubtypeGuid,
                       contents);
  };
  flash().RemoveFile(build_settings::kDriverFile);
  add_section(AsBytes(kinds::kGuid));
  EXPECT_EQ(LoadSetupData(ImageHandle()), Status::NotFound);

  add_section(fake::ReadHostFile(fake::BuildPath("generated/setup_data.bin")));
  ASSERT_OK(LoadSetupData(ImageHandle()));
  ASSERT_GT(Data().pages().size(), 1u);
  EXPECT_EQ(FindPage(1)->id.formset, kBoardFormsetGuid);
  EXPECT_FALSE(FindPage(1)->IsPresent());
}

TEST_F(SetupBuilderTest, AFormsetComesChangesAndGoesWhileSetupRuns) {
  const FormsDriver host(kinds::kPackage, kinds::kStringPackage, AsBytes(kinds::ValuesStore{}));
  ASSERT_OK(PrepareSetupData());
  const PageIndex host_page = PageOf(host, kinds::form::kMain).index;
  Views().HostDriverPagesUnder(host_page);
  ASSERT_EQ(StoredPageCount(), 1u);

  std::optional<FormsDriver> driver;
  driver.emplace(card::kPackage, card::kStringPackage, ByteVector{8, 16});
  {
    const CallbackScope in_a_driver;
    EXPECT_TRUE(ApplyPackageChanges().empty());
  }
  const Pages first = ApplyPackageChanges().built;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(Data().FindDynamicPage(1), FindPage(first[0]));
  EXPECT_EQ(FindPage(first[0])->parent, host_page);
  EXPECT_EQ(ValueOf(Row("Speed")), 8u);
  EXPECT_EQ(StoredPageCount(), 2u);

  ASSERT_OK(Edit(Row("Speed"), 9));
  const size_t variables = Data().variables().size();
  driver->Update(updated::kPackage);
  const PageChanges update = ApplyPackageChanges();
  EXPECT_EQ(update.removed, Pages{first[1]});
  ASSERT_EQ(update.built.size(), 3u);
  EXPECT_EQ(PageOf(*driver, updated::form::kMain).index, first[0]);
  EXPECT_EQ(std::tuple(ValueOf(Row("Speed")), ValueOf(Row("Old"))), std::tuple(9, 16));
  EXPECT_EQ(Data().variables().size(), variables);
  EXPECT_EQ(StoredPageCount(), 2u);

  const Control& speed = Row("Speed");
  driver.reset();
  EXPECT_EQ(ApplyPackageChanges().removed, update.built);
  EXPECT_EQ(speed.handle, nullptr);
  EXPECT_EQ(Data().FindDynamicPage(1), nullptr);
  EXPECT_EQ(StoredPageCount(), 1u);
  EXPECT_OK(StoreVariable(speed.variable, ByteVector{1}));  // Its store cannot fail a save.
}

TEST_F(SetupBuilderTest, AChangedStaticFormsetShowsItsLiveFormsAndLaterPagesKeepTheirLinks) {
  UseStaticFormsets({card::kPackage, kinds::kPackage, forms::interactive::kPackage});
  const FormsDriver changed(updated::kPackage, card::kStringPackage, ByteVector{8, 16});
  const FormsDriver later(kinds::kPackage, kinds::kStringPackage);
  ASSERT_OK(PrepareSetupData());

  EXPECT_EQ(ValueOf(Row("Old")), 16u);
  EXPECT_EQ(Data().FindPageOfHandle(changed.handle(), card::form::kOld), nullptr);
  const Page& inner = PageOf(later, kinds::form::kInner);
  EXPECT_EQ(FindPage(inner.index), &inner);
  EXPECT_EQ(inner.parent, PageOf(later, kinds::form::kMain).index);
  EXPECT_EQ(Row("Inner").destination, inner.index);
  EXPECT_EQ(Row("Number").page, inner.index);
  EXPECT_EQ(Data().FindPageOfFormset(forms::interactive::kGuid), nullptr);
  EXPECT_EQ(StoredPageCount(), 0u);
}

TEST_F(SetupBuilderTest, AReferenceFollowsAnotherFormsetAsItComes) {
  const FormsDriver driver(forms::interactive::kPackage, forms::interactive::kStringPackage);
  ASSERT_OK(PrepareSetupData());
  const Control& link = Row("Elsewhere");
  const Control& by_default = Row("Via default");  // Its target is its default's.
  EXPECT_EQ(link.destination, link.page);
  EXPECT_EQ(by_default.destination, by_default.page);

  const FormsDriver target(kinds::kPackage, kinds::kStringPackage);
  ApplyPackageChanges();
  const Page& page = PageOf(target, kinds::form::kDeep);
  EXPECT_EQ(std::tuple(link.destination, page.parent), std::tuple(page.index, link.page));
  EXPECT_EQ(by_default.destination, PageOf(target, kinds::form::kInner).index);

  size_t occurrence = 0;
  EXPECT_EQ(NextHiiHandleWithGuid(kinds::kGuid, occurrence), target.handle());
  EXPECT_EQ(NextHiiHandleWithGuid(kinds::kGuid, occurrence), nullptr);
  EXPECT_EQ(page.id.formset_class, 7);
}

// Names a forms driver's path after the formset GUID in its only node.
char16_t* EFIAPI NameFormsDriverPath(const efi::DevicePathProtocol* path, bool, bool) {
  const auto vendor = ReadAt<efi::HardwareVendorNode>(BytesAt(path + 1, sizeof(Guid)));
  return CopyToPool(FormatWideString(u"Forms of %g", vendor->Vendor)).release();
}

TEST_F(SetupBuilderTest, AReferenceByDevicePathLeadsToThatDriversFormset) {
  const FormsDriver driver(forms::interactive::kPackage, forms::interactive::kStringPackage);
  const FormsDriver target(kinds::kPackage, kinds::kStringPackage);
  ASSERT_OK(PrepareSetupData());
  EXPECT_EQ(Row("By device").destination, Row("By device").page) << "no converter, no target";

  const efi::DevicePathToTextProtocol converter{nullptr, NameFormsDriverPath};
  ASSERT_OK(InstallProtocol(converter));
  ASSERT_OK(PrepareSetupData());
  EXPECT_EQ(Row("By device").destination, PageOf(target, kinds::form::kMain).index);
}

TEST_F(SetupBuilderTest, AShortPasswordRecordGrowsAndKeepsItsBytes) {
  const VariableId id{PasswordRecord::kName, PasswordRecord::kGuid};
  ASSERT_OK(WriteVariable(id, kStoredBootVariable, ByteVector{1, 2}));
  ASSERT_OK(PrepareSetupData());
  const Result<PasswordRecord> record = ReadVariable<PasswordRecord>(id);
  ASSERT_OK(record);
  EXPECT_EQ(LoadUnsigned(record->user_password), 0x0201u);
}

TEST(ProcessPackageChanges, TheNewestNotificationDecides) {
  using enum efi::HiiNotifyType;
  using Types = std::vector<efi::HiiNotifyType>;
  const struct {
    bool is_known;
    Types notified;
    Types applied;
  } cases[] = {
      {false, {NewPack, RemovePack}, {}},
      {false, {NewPack, RemovePack, AddPack}, {NewPack}},
      {false, {RemovePack, AddPack}, {}},
      {true, {RemovePack, AddPack, RemovePack, AddPack}, {AddPack}},
      {true, {RemovePack, AddPack, RemovePack}, {RemovePack}},
      {true, {RemovePack, NewPack}, {RemovePack, NewPack}},
  };
  const auto changes_of = [](const Types& types) {
    std::vector<PackageChange> changes;
    for (efi::HiiNotifyType type : types) changes.push_back({nullptr, type});
    return changes;
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ProcessPackageChanges(changes_of(test.notified), [&](auto) { return test.is_known; }),
              changes_of(test.applied))
        << "case " << &test - cases;
  }
}

}  // namespace
}  // namespace engine
