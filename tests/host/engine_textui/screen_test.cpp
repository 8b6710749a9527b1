#include "engine/core/strings/hii_strings.h"
#include "engine/core/strings/languages.h"
#include "engine/textui/application/frame_layout.h"
#include "engine/textui/images/blt_converters.h"
#include "engine/textui/input/input_poller.h"
#include "engine/textui/input/key_actions.h"
#include "engine/textui/screen/colour_escape.h"
#include "engine/textui/screen/post_text.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "engine/textui/version_banner.h"
#include "platform/format.h"
#include "platform/protocols/firmware_version.h"
#include "strings/textui.h"
#include "tests/host/engine_textui/text_ui_fixture.h"
#include "tests/host/fake/project_files.h"

namespace textui {
namespace {

class TextScreenTest : public TextUiTest {
 protected:
  // What a flush of every row sends, as "column,row:text".
  std::vector<std::string> Flush() {
    console().writes.clear();
    TheTextScreen().MarkAllRowsChanged();
    TheTextScreen().FlushScreenRows();
    std::vector<std::string> sent;
    for (const auto& write : console().writes) {
      sent.push_back(
          fake::ToUtf8(FormatWideString(u"%d,%d:%s", write.column, write.row, write.text)));
    }
    return sent;
  }
};

using Sent = std::vector<std::string>;

TEST_F(TextScreenTest, FlushSendsOnlyWhatChanged) {
  TheTextScreen().DrawText(0, 2, Repeated(u'a', 100), 0x1F);
  Flush();
  EXPECT_EQ(Flush(), Sent{});

  TheTextScreen().DrawText(14, 2, u"X", 0x1F);
  EXPECT_EQ(Flush(), Sent{"14,2:X"});
  TheTextScreen().DrawText(4, 2, u"Y", 0x1F);
  EXPECT_EQ(Flush(), Sent{"0,2:aaaaY"});

  TheTextScreen().DrawText(40, 2, u"語", 0x1F);
  EXPECT_EQ(Flush(), Sent{"40,2:語"});
  TheTextScreen().DrawText(40, 2, u"b", 0x1F);
  EXPECT_EQ(Flush(), Sent{"40,2:b "}) << "the other half must go too";
}

TEST_F(TextScreenTest, DrawingStaysOnTheScreenWhateverItsPublishedSize) {
  TheTextScreen().SetSize(128, 40);
  TheTextScreen().FillArea({-5, -5, 500, 500}, 0x40);
  TheTextScreen().DrawText(0, 0, u"top", 0x1F);
  TheTextScreen().DrawText(97, 30, u"a語overflow", 0x1F);
  TheTextScreen().DrawText(0, 35, u"below", 0x1F);
  TheTextScreen().SetScreenCell(u'x', 3100);
  Flush();
  EXPECT_EQ(TextAt(0, 0, 3), "top") << "the console has scrolled";
  EXPECT_EQ(Count(u' ', 0x40), 99u * 30 - 3);
}

TEST_F(TextScreenTest, EscapesColourTheText) {
  const std::pair<TextView, uint8_t> cases[] = {
      {u"\x1B[1;33;44mx", 0x1E},         {u"\x1B[44mx", 0x1A}, {u"\x1B[;44;mx", 0x40},
      {u"\x1B[1;33;44m\x1B[0;mx", 0x42}, {u"\uFFF0x", 0x4A},
  };
  for (const auto& [text, attribute] : cases) {
    TheTextScreen().DrawText(0, 0, text, 0x4A);
    EXPECT_EQ(TheTextScreen().Row(0)[0], (Cell{u'x', attribute})) << fake::ToUtf8(text);
  }
  EXPECT_EQ(StripEscapes(u"a\x1B[1m\\x1b[0;37mb\x1B[3"), u"ab");
}

TEST_F(TextScreenTest, WrapsAtSpacesAndAlwaysMakesProgress) {
  using Lines = std::vector<Text>;
  EXPECT_EQ(WrapText(u"aaa bbb", 5), (Lines{u"aaa", u"bbb"}));
  EXPECT_EQ(WrapText(u"abcdefg\r\n\rh", 5), (Lines{u"abcde", u"fg", u"", u"h"}));
  EXPECT_EQ(WrapText(u"日本語", 5), (Lines{u"日本", u"語"}));
  EXPECT_EQ(WrapText(u"日本", 0), (Lines{u"日", u"本"}));
  EXPECT_EQ(WrapText(u"\x1B[44ma\nb", 9), (Lines{u"\x1B[44ma", u"\x1B[44mb"}));
  EXPECT_EQ(WrapTextForDrawing(u"a\n\nb\n\n\nc", 5), (Lines{u"a", u"b", u"", u"c"}));
}

TEST_F(TextScreenTest, PostTextWaitsForTheLogoAndScrollsBelowIt) {
  PostText().PrintPostText(u"abc\rX", true);
  EXPECT_FALSE(console().Shows(u"Xbc"));
  PostText().ReserveTextRows(3);
  EXPECT_EQ(TextAt(0, 3, 4), "Xbc ");

  for (int line = 1; line <= 40; ++line) {
    PostText().PrintPostText(FormatWideString(u"\x1B[1;33;44mline %d", line), true);
  }
  EXPECT_EQ(Picture(0, 2, 10, 2), "\n\nline 19\n");
  EXPECT_EQ(Picture(0, 24, 10, 2), "\nline 40\n\n");
  EXPECT_EQ(AttributeAt(0, 24), 0x1E);

  PostText().PrintPostText(Repeated(u'w', 82), true);
  EXPECT_EQ(Picture(0, 24, 3, 2), "\nwww\nww\n");
}

TEST_F(TextScreenTest, PrintedRowsSurviveANarrowerScreen) {
  PostText().PrintPostText(u"one\r\ntwo\r\n", false);
  PostText().NarrowTextScreen(80);
  TheTextScreen().SetSize(80, 24);
  PostText().ReserveTextRows(0);
  EXPECT_EQ(Picture(0, 0, 80, 3), "\none\ntwo\n\n");
}

TEST_F(TextScreenTest, TheBannerCarriesTheFirmwareVersionInEveryLanguage) {
  EXPECT_EQ(FormatVersionString(u"%x.%02x.%04x.%04x"), u"1.10.0100.2026");

  struct Provider {
    static const char16_t* EFIAPI GetText(size_t) { return u"3.05.0042.2024"; }
  };
  static constexpr FirmwareVersionProtocol kVersion{Provider::GetText};
  IgnoreStatus(InstallProtocol(kVersion), "the test judges the step by what follows");
  SetVersionBanner();
  ASSERT_EQ(engine::Languages().size(), 9u);
  for (const engine::Language& language : engine::Languages()) {
    const auto text = [&](StringId id) {
      return *engine::GetHiiString(engine::EngineHiiHandle(), id, language.code);
    };
    EXPECT_TRUE(text(strings::VersionLine).starts_with(u"Version 3.05.0042.")) << language.code;
    EXPECT_TRUE(text(strings::TitleLine).ends_with(u"2026")) << language.code;
  }
}

TEST_F(TextScreenTest, TheKeyLegendFitsTheSmallLayoutInEveryLanguage) {
  const CellRect legend = kSmallLayout.legend;
  for (const engine::Language& language : engine::Languages()) {
    const Text text =
        *engine::GetHiiString(engine::EngineHiiHandle(), strings::KeyLegend, language.code);
    EXPECT_LE(WidestLine(text), legend.width) << language.code;
    EXPECT_LE(CountWrappedLines(text, legend.width), legend.height) << language.code;
  }
}

TEST_F(TextScreenTest, ThePollerCountsTicksAndDropsKeysTypedAhead) {
  InputPoller poller;
  RunFor(Milliseconds(310));
  Action action = poller.PollAction();
  ASSERT_TRUE(action.ticks());
  EXPECT_EQ(action.ticks()->count, 3u);

  // More ticks are waiting, as in a slow loop, but it is the keys' turn.
  RunFor(Milliseconds(100));
  for (Key key : {u'a', u'b', u'c'}) keyboard().Push(key);
  action = poller.PollAction();
  ASSERT_TRUE(action.key());
  EXPECT_EQ(action.key()->character, u'a');
  EXPECT_FALSE(poller.PollAction().key());
}

TEST(KeyActions, ModifiersMustMatch) {
  const std::tuple<char16_t, uint32_t, ActionKind> cases[] = {
      {u'\t', efi::kShiftStateValid, ActionKind::Tab},
      {u'\t', efi::kLeftShift, ActionKind::ShiftTab},
      {u'\t', efi::kRightShift | efi::kShiftStateValid, ActionKind::ShiftTab},
      {u'\t', efi::kLeftControl, ActionKind::None},
      {u'\t', efi::kLeftShift | efi::kLeftAlt, ActionKind::None},
      {u'k', 0, ActionKind::ScrollHelpUp},
      {u'K', 0, ActionKind::Letter},
      {u'5', 0, ActionKind::Digit},
  };
  for (const auto& [character, state, kind] : cases) {
    EXPECT_EQ(GetKeyActionCode({.character = character, .shift_state = state}), kind) << state;
  }
}

TEST(BltConverters, GiveCompactPixelsWithAZeroFourthByte) {
  const ByteVector file =
      fake::ReadHostFile(fake::BuildPath("generated/seeds/jpeg/420-restart.jpg"));
  const Result<BltPicture> picture = ConvertJpegToBlt(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 100u);
  EXPECT_EQ(picture->pixels.size(), 20000u);
  EXPECT_EQ(picture->pixels[19999], 0);
  EXPECT_EQ(ConvertBmpToBlt(file).status(), Status::Unsupported);
}

}  // namespace
}  // namespace textui
