/*
 * Checks how formsets become pages, controls and variables. The EveryKindTest cases run twice over
 * the same forms, once parsed from the registered package list and once taken from static setup
 * data, and spell out where the two results differ. Other tests assemble small formsets with
 * MakeFormset, some of them malformed on purpose, register them and build the pages. The
 * ParseFormset test calls the parser directly on its own SetupData, and the last test reads the
 * setup data image itself.
 */
#include "engine/core/builder/formset_parser.h"

#include "engine/core/builder/control_defaults.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/static_setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "forms/every_kind.h"
#include "forms/plugged_in.h"
#include "platform/byte_writer.h"
#include "platform/formats/nvar_store.h"
#include "scripts/setup_data/images.h"
#include "tests/host/engine_core/forms_fixture.h"

namespace engine {
namespace {

namespace kinds = forms::every_kind;
using efi::IfrOp;
using Kind = ControlKind;

// Serves both as the GUID of a package list and as the GUID of each formset that MakeFormset
// builds.
constexpr Guid kListGuid{"99999999-2222-3333-4444-555555555501"};

std::vector<Kind> KindsOf(const Page& page) {
  std::vector<Kind> list;
  for (const Control* control : page.controls) list.push_back(control->kind);
  return list;
}

// A formset of the given class, around whatever `fill` adds.
template <typename Fill>
ByteVector MakeFormset(Fill fill, const Guid& kind = efi::kPlatformSetupFormsetGuid) {
  IfrAssembler<0x4000> ifr;
  // The five zero bytes are the title, the help and the flags of the opcode; the class GUID
  // follows them.
  ifr.Open(IfrOp::FormSet, kListGuid, Sized(5, 0), kind);
  fill(ifr);
  // Ends whatever scope is open at this point. If `fill` left a form open, this closes the form
  // and the formset stays open.
  ifr.Close();
  return ToVector(ifr.Finish());
}

// A form with id 1, title 0 and nothing in it.
constexpr auto kEmptyForm = [](auto& ifr) {
  ifr.Open(IfrOp::Form, Sized(2, 1), Sized(2, 0));
  ifr.Close();
};

// Whether the pages are parsed when setup is entered, or come from the setup data.
class EveryKindTest : public FormsTest, public testing::WithParamInterface<bool> {
 protected:
  static bool IsStatic() { return GetParam(); }

  // driver_ is already constructed when this runs, so its packages are registered before the pages
  // are built. The static formsets must be indexed first too, because PrepareSetupData works from
  // them.
  void SetUp() override {
    if (IsStatic()) UseStaticFormsets({kinds::kPackage});
    ASSERT_OK(PrepareSetupData());
  }

  FormsDriver driver_{kinds::kPackage, kinds::kStringPackage};
};

INSTANTIATE_TEST_SUITE_P(ParsedAndStatic, EveryKindTest, testing::Bool());

TEST_P(EveryKindTest, FormsBecomeATreeOfPages) {
  const Page& main = PageOf(driver_, kinds::form::kMain);
  const Page& inner = PageOf(driver_, kinds::form::kInner);
  const Page& deep = PageOf(driver_, kinds::form::kDeep);
  EXPECT_EQ(main.id, (PageId{kinds::kGuid, 7, 2}));
  // The static page shows the title of its form, the parsed one that of the whole formset.
  EXPECT_EQ(GetText(main.handle, main.title), IsStatic() ? u"Main" : u"Every kind");
  EXPECT_EQ(main.dynamic, !IsStatic());
  EXPECT_EQ(main.parent, kRootPage);
  EXPECT_EQ(inner.parent, main.index);
  EXPECT_EQ(deep.parent, inner.index);
  EXPECT_TRUE(inner.modal && !main.modal && deep.standard_map);
  EXPECT_EQ(Row("Inner").destination, inner.index);
  // A reference whose target form does not exist leads to the root page.
  EXPECT_EQ(Row("Nowhere").destination, kRootPage);
  // The deepest form is the last page, so the next index has none.
  EXPECT_EQ(FindPage(deep.index + 1), nullptr);

  // The last one is the hidden question that the action's condition needs.
  EXPECT_EQ(
      KindsOf(main),
      (std::vector{Kind::Subtitle,       Kind::Text,        Kind::OneOf,          Kind::Checkbox,
                   Kind::MarkedCheckbox, Kind::Numeric,     Kind::InconsistentIf, Kind::NoSubmitIf,
                   Kind::Numeric,        Kind::OrderedList, Kind::String,         Kind::Password,
                   Kind::Date,           Kind::Time,        Kind::Numeric,        Kind::Action,
                   Kind::ResetButton,    Kind::Rule,        Kind::Reference,      Kind::Reference,
                   Kind::Numeric}));
  EXPECT_NE(Row("Inner").ordinal, Row("Nowhere").ordinal);
  EXPECT_EQ(Row("Label").kind, IsStatic() ? Kind::Label : Kind::Text);
}

TEST_P(EveryKindTest, QuestionsKnowTheirPlaceLimitsAndDefaults) {
  using Store = kinds::ValuesStore;
  const struct {
    const char* prompt;
    size_t offset;
    size_t width;
    // The bytes as stored, low byte first: {100, 0} is 100 in the two bytes of Level. An empty
    // vector means that the question has no standard default.
    ByteVector standard;
  } cases[] = {
      {"Mode", offsetof(Store, mode), 1, {2}},
      {"Plain", offsetof(Store, plain), 1, {}},
      {"Ticked", offsetof(Store, ticked), 1, {1}},
      {"Level", offsetof(Store, level), 2, {100, 0}},
      {"Order", offsetof(Store, order), 6, {0, 3, 0, 1, 0, 2}},
      {"Secret", offsetof(Store, secret), 12, {}},
      {"Day", offsetof(Store, day), 4, {0xEE, 7, 2, 3}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.prompt);
    const Control& control = Row(expected.prompt);
    EXPECT_EQ(FindVariable(control.variable)->name, u"Values");
    EXPECT_EQ(control.offset, expected.offset);
    EXPECT_EQ(control.width, expected.width);
    EXPECT_EQ(control.standard_default, expected.standard);
  }
  EXPECT_EQ(Row("Mode").manufacturing_default, ByteVector{1});
  EXPECT_EQ(TextFromField(Row("Owner").standard_default), IsStatic() ? u"" : u"Ann");

  const IfrOpcode level = Row("Level").opcode;
  EXPECT_EQ(
      std::tuple(GetQuestionMinimum(level), GetQuestionMaximum(level), GetQuestionStep(level)),
      std::tuple(5, 500, 5));
  // This minimum needs 33 bits, so cutting it to 32 would give 0.
  EXPECT_EQ(GetQuestionMinimum(Row("Wide").opcode), 0x100000000u);
  EXPECT_EQ(NumberDisplayOf(Row("Wide").opcode), NumberDisplay::Hexadecimal);

  EXPECT_TRUE(Row("Mode").reset_required && !Row("Mode").read_only);
  EXPECT_TRUE(Row("Plain").read_only && Row("Number").read_only);
  EXPECT_TRUE(Row("Computed").default_is_expression && Row("Wide").refresh_group);
  EXPECT_EQ(Row("Level").refresh_interval, 255);
  EXPECT_EQ(Row("Clock").refresh_interval, 5);
  EXPECT_EQ(Row("Periodic").refresh_interval, 1);
}

TEST_P(EveryKindTest, QuestionsWithoutStorageTouchNoStoredVariable) {
  // A copy, so that the comparison at the end is with the bytes from before the edit.
  const ByteVector setup = ToVector(CurrentValues().Get(variable::kSetup));
  ASSERT_OK(Edit(Row("Unstored"), 0x11223344));
  EXPECT_EQ(ValueOf(Row("Unstored")), 0x11223344u);
  EXPECT_TRUE(FindVariable(Row("Unstored").variable)->IsCacheOnly());
  EXPECT_FALSE(Row("Unstored secret").HasStorage() || Row("Clock").HasStorage());
  EXPECT_EQ(ToVector(CurrentValues().Get(variable::kSetup)), setup);
}

TEST_P(EveryKindTest, OptionsFollowTheirConditionsAndAResetButtonLoadsItsStore) {
  // Ticked starts at its default of 1, which hides one of the three options of Mode. Clearing it
  // brings back the option "Two" at index 1.
  EXPECT_EQ(GetQuestionOptions(Row("Mode")).options.size(), 2u);
  ASSERT_OK(Edit(Row("Ticked"), 0));
  const QuestionOptions modes = GetQuestionOptions(Row("Mode"));
  ASSERT_EQ(modes.options.size(), 3u);
  EXPECT_EQ(GetText(modes.handle, modes.options[1].text), u"Two");
  const QuestionOptions ticks = GetQuestionOptions(Row("Plain"));
  // The text id is looked up under the handle that came with the options, not under that of the
  // row.
  EXPECT_EQ(GetText(ticks.handle, ticks.options[1].text), u"Enabled");

  // The button applies its own default id, not the standard one: Level becomes 250 although its
  // standard default is 100. Ticked keeps the edited 0 although its standard default is 1.
  ASSERT_OK(ApplyControlDefaultsById(Row("Reset"), GetResetDefaultId(Row("Reset").opcode)));
  EXPECT_EQ(ValueOf(Row("Level")), 250u);
  EXPECT_EQ(ValueOf(Row("Computed")), 50u);
  EXPECT_EQ(ValueOf(Row("Ticked")), 0u);
}

TEST_F(FormsTest, EachNameIsAVariableAndLeavesTheBufferStoreOfItsGuidAlone) {
  const FormsDriver driver(kinds::kPackage, kinds::kStringPackage);
  ASSERT_OK(BuildDynamicPages());
  // Each name has a variable of its own, as large as its value, so both questions sit at offset 0.
  // The buffer store Values under the same GUID must still be found for Mode.
  for (const auto& [prompt, size] : {std::pair("First", 1), std::pair("Second", 2)}) {
    const VariableRecord& record = *FindVariable(Row(prompt).variable);
    EXPECT_TRUE(record.name_value);
    EXPECT_EQ(std::tuple(Narrow(record.name), record.size, Row(prompt).offset),
              std::tuple(prompt, size, 0));
  }
  EXPECT_EQ(FindVariable(Row("Mode").variable)->name, u"Values");
  EXPECT_EQ(FindVariable(Row("Number").variable)->attributes, 3u);
}

TEST_F(FormsTest, MalformedAndForeignFormsetsAreSkippedAndTheOthersWork) {
  ByteVector zero_length = MakeFormset(kEmptyForm);
  // The last byte belongs to the opcode that ends the formset and holds its length in the low
  // seven bits. A length of 0 would keep a parser on the spot for good.
  zero_length.back() = 0;
  ByteVector overlong = MakeFormset(kEmptyForm);
  // This makes the last opcode 64 bytes long, far past the end of the package.
  overlong.back() = 0x40;
  // In order: the two broken lengths, a formset that is never closed, one closed once too often, a
  // form map cut short, a numeric cut short and a formset of a foreign class.
  const ByteVector packages[] = {
      zero_length,
      overlong,
      MakeFormset([](auto& ifr) { ifr.Open(IfrOp::Form, Sized(4, 1)); }),
      MakeFormset([](auto& ifr) { ifr.Close(); }),
      MakeFormset([](auto& ifr) { ifr.Add(IfrOp::FormMap, Sized(2, 1)); }),
      MakeFormset([](auto& ifr) { kEmptyForm(ifr), ifr.Add(IfrOp::Numeric, Sized(8, 0)); }),
      MakeFormset(kEmptyForm, Guid{}),
  };
  Guid list_guid = kListGuid;
  for (const ByteVector& package : packages) {
    AddPackageList(list_guid, package);
    // Gives each list a GUID of its own; the formsets inside keep the same one.
    ++list_guid.bytes[0];
  }
  // Registered after the broken lists, so its pages appear only if the build gets past them.
  const FormsDriver good(forms::plugged_in::kPackage, forms::plugged_in::kStringPackage);

  ASSERT_OK(PrepareSetupData());
  EXPECT_EQ(Data().pages().size(), 3u);
  EXPECT_EQ(ValueOf(Row("Speed")), 1u);
}

// The page exists, as FindPage(1) shows, but it is hidden, cannot be found as a dynamic page and
// is left out of the count variable.
TEST_F(FormsTest, TheDriverHealthFormsetIsBuiltButNotListed) {
  AddPackageList(kListGuid, MakeFormset(kEmptyForm, efi::kDriverHealthFormsetGuid));
  ASSERT_OK(BuildDynamicPages());
  ASSERT_EQ(Data().pages().size(), 2u);
  EXPECT_TRUE(FindPage(1)->hidden);
  EXPECT_EQ(Data().FindDynamicPage(0), nullptr);
  EXPECT_EQ(LoadUnsigned(CurrentValues().Get(variable::kDynamicPageCount)), 0u);
}

TEST(ParseFormset, UnderSendFormOnlyTheFormsetsAskedForAreShown) {
  // Without a wanted GUID the class decides: the platform setup formset is shown and the driver
  // health one is not. With one, only the GUID of the formset matters. The formset here has
  // kListGuid, so asking for kinds::kGuid hides it, and asking for kListGuid shows even the driver
  // health class.
  const struct {
    Guid kind;
    std::optional<Guid> wanted;
    bool hidden;
  } cases[] = {
      {efi::kPlatformSetupFormsetGuid, std::nullopt, false},
      {efi::kPlatformSetupFormsetGuid, kinds::kGuid, true},
      {efi::kDriverHealthFormsetGuid, std::nullopt, true},
      {efi::kDriverHealthFormsetGuid, kListGuid, false},
  };
  for (const auto& test : cases) {
    SetupData data;
    // Takes index 0, so that the parsed page comes after it.
    data.AddPageRecord({});
    // The address only serves as a handle that is not null; no package list is registered under
    // it.
    const Formset formset{reinterpret_cast<efi::HiiHandle>(&data),
                          *FormsPackage::Parse(MakeFormset(kEmptyForm, test.kind))};
    const ParseContext context{
        .host_page = 5, .in_send_form = true, .send_form_formset = test.wanted};
    ASSERT_OK(ParseFormset(formset, context, data));
    const Page& page = data.pages().back();
    // The parent is the root page although the context names page 5 as the host.
    EXPECT_EQ(std::tuple(page.hidden, page.dynamic, page.parent),
              std::tuple(test.hidden, false, kRootPage))
        << "case " << &test - cases;
  }
}

TEST_F(FormsTest, VariablesFromTheThreeHundredthOnWarnButAreAdded) {
  // The formset's placeholder is one more.
  const size_t stores = 300 - Data().variables().size();
  AddPackageList(kListGuid, MakeFormset([&](auto& ifr) {
                   for (size_t id = 1; id <= stores; ++id) {
                     // Each store is one byte long and has its id as its name, so no two are
                     // alike.
                     ifr.Add(IfrOp::VarStore, Guid{}, Sized(2, id), Sized(2, 1),
                             TextView(Widen(std::to_string(id))));
                   }
                   kEmptyForm(ifr);
                 }));
  ASSERT_OK(BuildDynamicPages());
  EXPECT_EQ(Data().variables().size(), 301u);
  // Two boxes: one for the 300th variable and one for the 301st.
  EXPECT_EQ(Boxes(), std::vector<std::string>(
                         2, " Unrecoverable Error: Reached KVO Maximum supported variables"));
}

TEST(SetupDataImage, HoldsTheDefaultsAndSurvivesAnyTruncation) {
  const Result<setup_data::Images> images = BuildImages(setup_data::DescribeBoard());
  ASSERT_OK(images);
  const Bytes image = Bytes(images->section).subspan(sizeof(Guid));
  const Result<StaticSetupData> data = StaticSetupData::Parse(image);
  ASSERT_OK(data);

  const VariableRecord& setup = data->variables[variable::kSetup];
  const std::optional<Bytes> stored =
      NvarFindVariable(images->standard_defaults, setup.name, setup.guid);
  ASSERT_TRUE(stored && stored->size() == setup.size);
  // A store of zeros would have the right size too, so this shows that defaults were really
  // written.
  EXPECT_FALSE(IsAllZero(*stored));

  // The step is odd, so the cuts fall on changing alignments: 0, 997, 1994 and so on. Cuts that
  // take off eight bytes or fewer are not tried.
  for (size_t size = 0; size < image.size() - sizeof(uint64_t); size += 997) {
    EXPECT_EQ(StaticSetupData::Parse(image.first(size)).status(), Status::VolumeCorrupted) << size;
  }
}

}  // namespace
}  // namespace engine
