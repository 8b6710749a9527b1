/*
 * Checks how the engine picks a language, looks up and adds strings, and measures and draws text.
 * Most tests run on the fixture's fake string database with the engine's own strings registered.
 * The language tests change the platform variables and then call InitPlatformLanguage, which has
 * to come after the writes for them to count.
 */
#include "engine/core/strings/hii_strings.h"

#include "engine/core/strings/languages.h"
#include "engine/core/strings/temporary_string.h"
#include "engine/core/strings/text_metrics.h"
#include "forms/saved_demo.h"
#include "platform/services.h"
#include "platform/variables/page_variables.h"
#include "strings/engine.h"
#include "tests/host/engine_core/forms_fixture.h"

namespace engine {
namespace {

using HiiStringsTest = FormsTest;

// Takes the place of SetString, so that no text can be set under an id that exists already.
Status EFIAPI RefuseString(const efi::HiiStringProtocol*, efi::HiiHandle, StringId, const char*,
                           const char16_t*, const void*) {
  return Status::NotFound;
}

TEST(MatchBestLanguage, PrefersAPrefixToARelativeAndAnEarlierCandidateToBoth) {
  const auto match = [](std::vector<std::string_view> candidates) {
    return MatchBestLanguage("en-US;zh-CHT;zh-CHS;fr-FR", candidates).value_or("none");
  };
  EXPECT_EQ(match({"fr"}), "fr-FR");
  EXPECT_EQ(match({"zh-CHT;en-US"}), "zh-CHT");
  // No prefix fits here, so a relative is taken, and zh-CHS is chosen although zh-CHT comes first
  // in the list.
  EXPECT_EQ(match({"zh-Hans"}), "zh-CHS");
  // en-GB has only a relative in the list, yet it wins over the exact fr-FR because it comes
  // earlier.
  EXPECT_EQ(match({"de-DE", "en-GB", "fr-FR"}), "en-US");
  EXPECT_EQ(match({"de-DE", ""}), "none");
}

TEST_F(HiiStringsTest, TextsFollowThePlatformLanguageAndFallBackToEnglish) {
  EXPECT_EQ(GetText(strings::Enabled), u"Enabled");
  EXPECT_EQ(Languages().size(), 1u);

  IgnoreStatus(
      WriteVariable(page_variable::kPlatformLang, kStoredRuntimeVariable, AsBytes("fr-CA")),
      "the test judges the step by what follows");
  // The empty entry between the semicolons is dropped, which leaves two languages.
  IgnoreStatus(WriteVariable(page_variable::kPlatformLangCodes, kVolatileRuntimeVariable,
                             AsBytes("de-DE;;fr-CA")),
               "the test judges the step by what follows");
  InitPlatformLanguage();
  // No list has this handle, so the text comes from the engine's own strings, in French for fr-CA.
  EXPECT_EQ(GetText(reinterpret_cast<efi::HiiHandle>(UINTPTR_MAX), strings::Enabled), u"Activé");
  ASSERT_EQ(Languages().size(), 2u);
  EXPECT_EQ(GetText(Languages()[0].name_id), u"Deutsch");

  const auto english_only =
      AddPackageList(forms::saved_demo::kGuid, forms::saved_demo::kStringPackage);
  EXPECT_EQ(GetText(english_only, StringId{2}), u"Demo");
  EXPECT_EQ(GetHiiString(english_only, StringId{999}), std::nullopt);

  const Text long_text(500, u'x');
  const StringId added = AddStringAllLanguages(EngineHiiHandle(), long_text);
  // Korean is not among the platform's languages, but the added text is found there too.
  EXPECT_EQ(GetHiiString(EngineHiiHandle(), added, "ko-KR"), long_text);
}

TEST_F(HiiStringsTest, AddingEndsEvenWhenNoLanguageTakesAnothersId) {
  LocateProtocol<efi::HiiStringProtocol>()->SetString = RefuseString;
  EXPECT_EQ(GetText(AddStringAllLanguages(EngineHiiHandle(), u"kept")), u"kept");
}

TEST_F(HiiStringsTest, ATemporaryStringLeavesNoTextAndItsIdIsUsedAgain) {
  // The temporary dies at the end of this line, so its text must be gone on the next.
  const StringId first = TemporaryString(EngineHiiHandle(), u"s3cret").id();
  EXPECT_FALSE(hii().AnyStringContains(u"s3cret"));
  const TemporaryString second(EngineHiiHandle(), u"a");
  // Both strings are alive at once, so this one needs a different id.
  const TemporaryString third(EngineHiiHandle(), u"b");
  EXPECT_EQ(second.id(), first);
  EXPECT_EQ(GetText(second.id()) + GetText(third.id()), u"ab");
}

TEST_F(HiiStringsTest, WidthsAreInCellsAndAPictureHasItsTextsSize) {
  // The ideograph takes two cells: 1 + 1 + 2 = 4.
  EXPECT_EQ(GetTextWidthInCells(u"ab語"), 4u);
  EXPECT_EQ(GetMultiLineWidthInCells(u"ab\r\nabcd\na"), 4u);

  const auto picture = RenderStringToImage(u"ab\r\ncdef", 0x989898, 0x000010);
  ASSERT_OK(picture);
  // The longer line, "cdef", sets the width.
  EXPECT_EQ(picture->width, 16u);
  EXPECT_GT(std::count(picture->pixels.begin(), picture->pixels.end(), 0x989898u), 0);
}

}  // namespace
}  // namespace engine
