#include "tests/host/ui_runtime/ui_fixture.h"

namespace ui {
namespace {

class Texts : public UiFixture {
 protected:
  TextElement& AddText(const gfx::Rect& place, TextView text, const TextStyle& style = {}) {
    TextElement& element = Create<TextElement>(Content());
    element.Style() = style;
    element.view().SetPosition(place.left, place.top);
    element.view().SetSize(place.Width(), place.Height());
    element.view().looks().SetForegroundColour(gfx::kWhite);
    element.SetText(text);
    return element;
  }
  gfx::Rect Ink(const TextElement& element, gfx::Colour colour = gfx::kWhite) {
    return AreaOfColour(*Screenshot(), element.view().bounds(), colour);
  }

  const gfx::Font font = GetDefaultFont(18);
};

TEST_F(Texts, LinesBreakAsTheirModeSays) {
  const struct {
    LineMode mode;
    TextView text;
    TextView room;  // The box is as wide as this, and `extra` more.
    int extra;
    std::vector<TextView> lines;
  } cases[] = {
      {LineMode::WrapWords, u"ab cd", u"ab c", -1, {u"ab ", u"cd"}},
      {LineMode::WrapWords, u"ab cd", u"ab cd", 0, {u"ab cd"}},
      {LineMode::WrapWords, u"ab   ab", u"ab", 0, {u"ab   ", u"ab"}},
      {LineMode::WrapWords, u"aaaaa", u"aaa", -1, {u"aa", u"aa", u"a"}},
      {LineMode::WrapWords, u"WW", u"", 1, {u"W", u"W"}},
      {LineMode::WrapWords, u"a\r\n\nb", u"abcdef", 0, {u"a\r\n", u"\n", u"b"}},
      {LineMode::WrapWords, u"ab", u"", 0, {}},
      {LineMode::OneLineOfWords, u"ab cd ef", u"ab cd e", 0, {u"ab cd "}},
      {LineMode::OneLineOfCharacters, u"abcdef", u"ab", 1, {u"abc"}},
      {LineMode::WrapCharacters, u"aaaaa", u"aa", 0, {u"aa", u"aa", u"a"}},
      {LineMode::OneLineWithEllipsis, u"ab cdefgh", u"ab c\u2026", -1, {u"ab"}},
  };
  for (const auto& [mode, text, room, extra, lines] : cases) {
    const ColouredText coloured(text);
    EXPECT_EQ(TextBox(coloured, font, mode, font.Measure(room) + extra, 22).Lines(), lines)
        << Narrow(text);
  }
}

TEST_F(Texts, EscapesColourTheRestAndAreNeverShown) {
  const std::pair<TextView, gfx::Colour> cases[] = {
      {u"\\x1b[;42;mHH", 0xFFFF1010},
      {u"\x1B[1;37;40mHH", 0xFF9E9E9E},
      {u"\x1B[1;44mHH", gfx::kWhite},
      {u"\x1B[;50;mHH", gfx::kBlack},
      {u"HH\x1B[;42;", gfx::kWhite},
      {u"\x1B[000;42;000mHH", gfx::kWhite},
      {u"\\x1b[;31;m\x1B[;44;mHH", 0xFFFFFF10},
  };
  AddView(Content(), {0, 0, 200, 60}, 0xFF000080);
  TextElement& element = AddText({0, 0, 200, 60}, u"HH", {.size = 32});
  const gfx::Rect plain = Ink(element);
  for (const auto& [text, colour] : cases) {
    element.SetText(text);
    EXPECT_EQ(Ink(element, colour), plain) << Narrow(text);
  }
}

TEST_F(Texts, TheBlockIsAlignedInsideThePaddingAndNoLineIsLost) {
  TextStyle style{.size = 30, .vertical_alignment = Alignment::Start, .vertical_padding = 40};
  const gfx::Rect one = Ink(AddText({0, 0, 100, 182}, u"H", style));
  const gfx::Rect three = Ink(AddText({100, 0, 200, 182}, u"H\nH\nH", style));
  EXPECT_EQ(three.bottom - one.bottom, 2 * 34);

  style = {.size = 30, .horizontal_alignment = Alignment::Centre, .horizontal_padding = 10};
  const gfx::Point centre = Ink(AddText({200, 0, 400, 200}, u"H", style)).Centre();
  EXPECT_NEAR(centre.x, 300, 1);
  EXPECT_NEAR(centre.y, 100, 1);
  EXPECT_EQ(AddText({0, 300, 100, 400}, u"HHH HHH HHH", style).TextBounds().left, 10);

  style.horizontal_alignment = style.vertical_alignment = Alignment::End;
  const gfx::Rect end = AddText({0, 400, 200, 500}, u"H H", style).TextBounds();
  EXPECT_EQ((gfx::Point{end.right, end.bottom}), (gfx::Point{200, 500}));
  EXPECT_EQ(end.Height(), 34);
}

TEST_F(Texts, AFittedViewHoldsItsTextAndASqueezedOneSaysWhenItCannot) {
  TextElement& fitted = AddText({}, u"", {.horizontal_padding = 3, .vertical_padding = 2});
  fitted.view().fitting().SetFitToChildren(true);
  fitted.SetText(u"\x1B[;37;mDIMM_A1: \x1B[;45;m8192 MB");
  EXPECT_EQ(fitted.view().bounds(), (gfx::Rect{0, 0, font.Measure(u"DIMM_A1: 8192 MB") + 6, 30}));
  EXPECT_FALSE(fitted.IsTruncated());

  const TextView label = u"Einstellungen speichern";
  const int width = font.Measure(label);
  EXPECT_FALSE(AddText({0, 0, width * 9 / 10, 30}, label, {.squeeze = true}).IsTruncated());
  EXPECT_TRUE(AddText({0, 0, width / 2, 30}, label, {.squeeze = true}).IsTruncated());
  EXPECT_TRUE(AddText({0, 0, width - 1, 30}, label).IsTruncated());
}

TEST_F(Texts, ADamagedOrMissingFontGivesTheNextOne) {
  const TextView sample = u"Wide enough to tell the weights apart";
  const int bold = GetUiFont(kBoldFont, 18).Measure(sample);
  EXPECT_GT(bold, font.Measure(sample));

  machine.flash().RemoveFile(kRegularFont);
  machine.flash().AddSection(kRegularFont, efi::SectionType::Raw, ByteVector(500, 1));
  LoadUiFonts();
  EXPECT_EQ(GetUiFont(kRegularFont, 18).Measure(sample), bold);
  ReleaseUiFonts();
  EXPECT_EQ(GetUiFont(kBoldFont, 18).Measure(sample), font.Measure(sample));
}

TEST_F(Texts, EveryFontDrawsEveryScript) {
  AddView(Content(), {0, 0, 600, 250}, 0xFF0E1217);
  const TextView sample = u"English Français Español Русский 简体中文 日本語 한국어 ↑↓ 45°C";
  int y = 5;
  for (const auto& [key, size] : {std::pair{kRegularFont, 12},
                                  {kRegularFont, 14},
                                  {kRegularFont, 18},
                                  {kBoldFont, 16},
                                  {kLightFont, 18}}) {
    AddText(gfx::Rect::FromSize(5, y, 590, 26), sample, {.size = size, .font = key});
    y += 26;
  }
  AddText({5, 140, 260, 245},
          u"Selects how the drives are attached. A change may keep an installed system from "
          u"starting.\n\\x1b[;42;mTake care.",
          {.size = 14, .vertical_alignment = Alignment::Start});
  AddText({280, 140, 400, 170}, u"Einstellungen speichern", {.size = 14, .squeeze = true});
  AddText({280, 170, 400, 200}, u"Shadow", {.shadow_colour = 0xFFF2B700})
      .view()
      .looks()
      .SetShadowPass(true);
  AddText({280, 200, 400, 230}, u"Blur", {.blur_radius = 2});

  TooltipBox& tooltip = ActiveDesktop().tooltip();
  tooltip.view().SetPosition(440, 160);
  tooltip.view().SetSize(115, 25);
  tooltip.view().SetVisible(true);
  tooltip.SetTooltipText(u"Select your preferred language");
  EXPECT_TRUE(MatchesReference(*Crop(*Screenshot(), {0, 0, 600, 250}), "texts"));

  EXPECT_TRUE(IsTextShown(u"Select your preferred language"));
  tooltip.view().Lower();
  EXPECT_FALSE(IsTextShown(u"Select your preferred language"));
}

}  // namespace
}  // namespace ui
