/*
 * Checks the drawing code from single blended pixels up to a whole scene. Where the result can be
 * worked out, tests compare exact pixels, sizes or code points; the scene, with its text, blurs
 * and gradients, is compared with a stored reference picture, and the PNG types with pixels from
 * another decoder. Chequers and BuiltInFont supply the bitmap and the typeface that the drawing
 * tests share.
 */
#include "gfx/canvas.h"

#include <gtest/gtest.h>

#include <random>

#include "gfx/blend.h"
#include "gfx/box_blur.h"
#include "gfx/codecs/image_decoder.h"
#include "gfx/surface.h"
#include "gfx/text/typeface.h"
#include "tests/host/gfx/pictures.h"

namespace gfx {
namespace {

constexpr Colour kAmber = 0xFFF2B700;
constexpr Colour kBlue = 0xFF3C8CE6;

ByteVector BuiltInFont() { return Generated("fonts/built_in.ttf"); }

Ref<Bitmap> Chequers(int side) {
  Ref<Bitmap> bitmap = Bitmap::Create(side, side);
  for (int y = 0; y < side; ++y) {
    // Squares of 8 pixels, starting at the top left with kBlue at alpha 0x80, so that drawing the
    // bitmap tests both opaque and translucent pixels.
    for (int x = 0; x < side; ++x) bitmap->Row(y)[x] = (x / 8 + y / 8) % 2 ? kAmber : 0x803C8CE6;
  }
  // The colours above are written with straight alpha, while drawing expects premultiplied pixels.
  bitmap->PremultiplyPixels();
  return bitmap;
}

TEST(Blend, RowsAgreeWithSinglePixelsAndWithExactArithmetic) {
  // Left at its default seed, so each run gets the same pixels and a failure can be repeated.
  std::mt19937 random;
  const auto any_pixel = [&](uint8_t alpha) { return Premultiply(WithAlpha(random(), alpha)); };
  for (int round = 0; round < 2000; ++round) {
    // Runs of transparent and of opaque pixels have roads of their own.
    const uint8_t run_alpha = std::array<uint8_t, 3>{0, kOpaque, 1}[round % 3];
    // Alternates while the run alpha has a cycle of three, so six rounds go through each pairing
    // of the two.
    const uint8_t alpha = round % 2 ? kOpaque : random();
    std::array<Pixel, 11> below, above;
    for (Pixel& pixel : below) pixel = any_pixel(random());
    // A run alpha of 1 is only a mark for a mixed row, in which each pixel draws its own alpha;
    // with 0 or kOpaque the whole row shares it.
    for (Pixel& pixel : above) pixel = any_pixel(run_alpha == 1 ? random() : run_alpha);

    auto blended = below;
    auto filled = below;
    BlendRow(blended.data(), above.data(), blended.size(), alpha);
    BlendSolidRow(filled.data(), filled.size(), above[0]);
    for (size_t x = 0; x < below.size(); ++x) {
      ASSERT_EQ(blended[x], BlendPixel(below[x], ScalePixel(above[x], alpha)));
      ASSERT_EQ(filled[x], BlendPixel(below[x], above[0]));
      // The exact result for premultiplied colours, with 0.5 for rounding to the nearest level.
      // Red 100 at alpha 128 over red 200 gives 100 + 200 * 127 / 255 = 199.6, so only 200 passes.
      ASSERT_NEAR(RedOf(filled[x]),
                  RedOf(above[0]) + RedOf(below[x]) * (1 - AlphaOf(above[0]) / 255.0), 0.5);
    }
  }
}

// Rectangles exclude their right and bottom edges. A line of width 0 still covers one row of
// pixels, one of width 3 at y = 1 covers rows 0 to 2, and one of width 2 at x = 9 covers columns 8
// and 9, even when drawn upwards.
TEST(Canvas, HardEdgedShapesCoverExactlyTheirPixels) {
  const struct {
    std::function<void(Canvas&)> draw;
    Rect covered;
  } cases[] = {
      {[](Canvas& c) {
         c.DrawLine({0, 5}, {20, 5}, {kWhite, 0});
       },
       {0, 5, 20, 6}},
      {[](Canvas& c) {
         c.DrawLine({4, 1}, {20, 1}, {kWhite, 3});
       },
       {4, 0, 20, 3}},
      {[](Canvas& c) {
         c.DrawLine({9, 30}, {9, 2}, {kWhite, 2});
       },
       {8, 2, 10, 30}},
      {[](Canvas& c) {
         c.FillRoundRect({-5, 3, 9, 99}, 0, kWhite);
       },
       {0, 3, 9, 32}},
      {[](Canvas& c) {
         // A quarter turn about (16, 16) takes (x, y) to (32 - y, x), so x from 0 to 8 and y from
         // 0 to 4 become y from 0 to 8 and x from 28 to 32.
         c.Rotate(90, {16, 16});
         c.FillRect({0, 0, 8, 4}, kWhite);
       },
       {28, 0, 32, 8}},
      {[](Canvas& c) {
         c.ClipRect({0, 0, 10, 10});
         c.Save();
         // A polygon without points clips everything away, so the black fill must leave no mark.
         // Restore brings back the 10 x 10 clip, which is not scaled: the last rectangle doubles
         // to {2, 2, 6, 198} and is cut off at y = 10.
         c.ClipPolygon({});
         c.FillAll(kBlack);
         c.Restore();
         c.Scale(2);
         c.FillRect({1, 1, 3, 99}, kWhite);
       },
       {2, 2, 6, 10}},
  };
  for (const auto& [draw, covered] : cases) {
    Surface surface(32, 32);
    Canvas canvas(surface);
    draw(canvas);
    Surface expected(32, 32);
    Canvas(expected).FillRect(covered, kWhite);
    EXPECT_EQ(DifferingArea(*surface.bitmap(), *expected.bitmap()), Rect{})
        << testing::PrintToString(covered);
    // The ink may be larger than what was drawn, but must not miss any of it.
    EXPECT_TRUE(surface.Ink().Contains(covered));
  }
}

TEST(Canvas, DrawsEveryOperationLikeTheReference) {
  const ByteVector font_file = BuiltInFont();
  Typeface typeface(font_file);
  const Ref<Bitmap> chequers = Chequers(40);
  Surface surface(480, 240);
  Canvas canvas(surface);
  canvas.FillAll(0xFF171D25);

  canvas.FillRoundRect({10, 10, 90, 50}, 8, kAmber);
  canvas.StrokeRoundRect({100, 10, 180, 50}, 8, kWhite);
  canvas.FillRoundRect({100, 10, 180, 50}, 8, 0x403C8CE6);
  canvas.StrokeRoundRect({190, 10, 250, 50}, 0, kWhite);
  canvas.FillRoundRect({270, 15, 340, 45}, 5, kAmber, {8, BlurStyle::Outer});
  // The radius of 55 is half the width, so the colour has just faded out at the left and right
  // edges.
  canvas.FillRect({360, 10, 470, 50}, RadialGradient{{415, 30}, 55, kBlue, WithAlpha(kBlue, 0)});

  const PointF curve[] = {{10, 120}, {40, 110}, {60, 70}, {100, 90}, {130, 65}, {130, 120}};
  canvas.Save();
  canvas.ClipPolygon(curve);
  canvas.DrawBitmapStretched(*chequers, {10, 60, 130, 120});
  canvas.Restore();
  // The sixth point only closes the clip area along the bottom, so the outline leaves it out. It
  // is drawn after Restore, as the clip would cut off the outer half of its width.
  canvas.DrawPolyline(std::span(curve).first(5), {0xA0FFFFFF, 2});

  // Four rows of five factors, one row for each resulting channel: the first row takes the third
  // channel and the third row takes the first.
  const ColourMatrix swap_red_and_blue{0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  canvas.DrawBitmap(*chequers, {150, 70});
  canvas.DrawBitmap(*chequers, {8, 0, 40, 24}, {200, 70}, {.alpha = 128});
  canvas.DrawBitmap(*chequers, {250, 70}, {.matrix = &swap_red_and_blue});

  canvas.Save();
  // The turns add up: six marks stand 30 degrees apart, and the loop leaves the canvas at 180
  // degrees.
  for (int step = 0; step < 6; ++step) {
    canvas.DrawLine({390, 75}, {390, 88}, {kWhite, 2, AntiAlias::Yes});
    canvas.DrawText(Font(typeface, 10), u"450", {381, 100}, kAmber);
    canvas.Rotate(30, {390, 150});
  }
  // Makes 204 degrees in all. The 40 x 40 bitmap at (370, 130) has its centre at (390, 150), so it
  // turns on the spot.
  canvas.Rotate(24, {390, 150});
  canvas.DrawBitmap(*chequers, {370, 130});
  canvas.Restore();

  canvas.DrawText(Font(typeface, 14), u"Hamburgefonstiv 45°C Éß Жёлтый ↑↓", {10, 150}, kWhite);
  int x = 10;
  for (const auto style :
       {BlurStyle::Normal, BlurStyle::Solid, BlurStyle::Outer, BlurStyle::Inner}) {
    canvas.DrawGlyph(Font(typeface, 48), U'R', {x, 215}, kWhite, {3, style});
    x += 45;
  }
  EXPECT_TRUE(MatchesReference(*surface.bitmap(), "canvas"));
}

TEST(BlurSurface, AveragesTwentyOnePixelsAndRepeatsTheEdges) {
  const Ref<Bitmap> bitmap = Bitmap::Create(40, 3);
  // The left half is 210 red and 21 blue, both multiples of 21, so that the averages below come
  // out whole. Its alpha is 0, yet the blurred pixels are expected to be opaque.
  for (int y = 0; y < 3; ++y) SetRow(bitmap->Row(y), 20, 0x00D20015);
  BlurSurface(*bitmap);
  EXPECT_EQ(bitmap->At(0, 0), 0xFFD20015);
  // The window around column 29 spans 19 to 39 and holds one coloured column: 210 / 21 = 10 and 21
  // / 21 = 1. Around column 30 it holds none, and around column 0 the repeated edge fills it with
  // colour.
  EXPECT_EQ(bitmap->At(29, 2), 0xFF0A0001);
  EXPECT_EQ(bitmap->At(30, 1), kBlack);
}

TEST(Png, DecodesPremultipliedAndRefusesEveryTruncation) {
  const Ref<Bitmap> straight = Bitmap::Create(3, 1);
  std::copy_n(std::array<Colour, 3>{kAmber, 0x80FF0040, 0x00FFFFFF}.begin(), 3, straight->Row(0));
  const ByteVector file = EncodePng(*straight);

  const Ref<Bitmap> decoded = DecodeImage(file);
  ASSERT_TRUE(decoded);
  // At alpha 0x80, red 0xFF becomes 0x80 and blue 0x40 becomes 0x20. Transparent white loses its
  // colour and becomes 0.
  EXPECT_EQ(std::vector(decoded->Row(0), decoded->Row(1)),
            (std::vector<Pixel>{kAmber, 0x80800020, 0}));
  EXPECT_FALSE(decoded->IsOpaque());

  // The end chunk carries no pixels: 4 bytes each of length, type and checksum. A file cut off
  // inside it is left untested, as the picture is complete by then.
  constexpr size_t kEndChunkSize = 12;
  for (size_t size = 0; size < file.size() - kEndChunkSize; ++size) {
    EXPECT_FALSE(DecodeImage(Bytes(file).first(size))) << size;
  }
}

TEST(Png, EveryColourTypeMatchesAnIndependentDecoder) {
  for (const std::string name : {"1.png", "L.png", "P.png", "RGB.png"}) {
    const Ref<Bitmap> decoded = DecodeImage(Generated("seeds/png/" + name));
    ASSERT_TRUE(decoded && decoded->IsOpaque()) << name;
    EXPECT_EQ(ToVector(ElementBytes(decoded->Pixels())), Generated("pictures/" + name)) << name;
  }
}

TEST(Typeface, ADamagedFileLeansOnItsFallback) {
  const ByteVector file = BuiltInFont();
  Typeface whole(file);
  for (const size_t size : {size_t{0}, size_t{100}, file.size() / 8}) {
    Typeface damaged(Bytes(file).first(size), &whole);
    EXPECT_FALSE(damaged.IsValid());
    // Equal widths show that the glyphs come from the fallback, even when the damaged file has no
    // bytes at all.
    EXPECT_EQ(Font(damaged, 18).Measure(u"Setup"), Font(whole, 18).Measure(u"Setup"));
  }
}

TEST(NextCodePoint, JoinsOnlyWholePairs) {
  const std::u16string text{0xD83D, 0xDE00, 0xD83D, u'a', 0xDE00, 0xD83D};
  std::u32string decoded;
  // NextCodePoint moves the position itself, by two units for a whole pair: 0xD83D and 0xDE00 give
  // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Unpaired halves come out as they are, also at the
  // end of the text.
  for (size_t position = 0; position < text.size();) decoded += NextCodePoint(text, position);
  EXPECT_EQ(decoded, (std::u32string{0x1F600, 0xD83D, U'a', 0xDE00, 0xD83D}));
}

}  // namespace
}  // namespace gfx
