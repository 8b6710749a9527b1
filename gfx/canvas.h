#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "gfx/colour.h"
#include "gfx/geometry.h"
#include "gfx/mask.h"
#include "gfx/transform.h"

namespace gfx {

class Bitmap;
class Font;
class Surface;

enum class AntiAlias { No, Yes };

struct Stroke {
  Colour colour = kBlack;
  float width = 1;  // Less than 1 draws a hairline.
  AntiAlias anti_alias = AntiAlias::No;
};

struct RadialGradient {
  PointF centre;
  float radius = 0;  // 0 or less gives `inner` everywhere.
  Colour inner = kBlack;
  Colour outer = kTransparent;
};

struct BitmapPaint {
  uint8_t alpha = kOpaque;
  const ColourMatrix* matrix = nullptr;
};

// Draws on a surface, always source-over, through the current transform and clip.
class Canvas {
 public:
  explicit Canvas(Surface& surface);

  // Save and Restore nest, and cover the transform and the clip.
  void Save();
  void Restore();

  void Rotate(float degrees, PointF centre);
  void Scale(float factor);

  // Clips only ever shrink, and their edges are not anti-aliased.
  void ClipRect(const Rect& rect);
  void ClipPolygon(std::span<const PointF> corners);
  bool IsClippedOut(const Rect& rect) const {
    return !state_.transform.Map(rect).Overlaps(state_.clip);
  }

  void FillAll(Colour colour);
  void FillRect(const Rect& rect, Colour colour);
  void FillRect(const Rect& rect, const RadialGradient& gradient);

  // Anti-aliased; a radius of 0 gives square corners. The outline is one pixel wide and lies just
  // inside `rect`.
  void FillRoundRect(const Rect& rect, int radius, Colour colour, Blur blur = {});
  void StrokeRoundRect(const Rect& rect, int radius, Colour colour);

  // Butt ends. A translucent polyline is not darker where its segments meet.
  void DrawLine(PointF from, PointF to, const Stroke& stroke);
  void DrawPolyline(std::span<const PointF> points, const Stroke& stroke);

  // Pixel for pixel: all of the bitmap, or its part `source`, with its top left corner at `at`.
  void DrawBitmap(const Bitmap& bitmap, Point at, const BitmapPaint& paint = {});
  void DrawBitmap(const Bitmap& bitmap, const Rect& source, Point at,
                  const BitmapPaint& paint = {});
  // All of the bitmap, stretched smoothly over `destination`.
  void DrawBitmapStretched(const Bitmap& bitmap, const Rect& destination);

  // `pen` and `start` are the left end of the baseline.
  void DrawGlyph(const Font& font, char32_t code_point, Point pen, Colour colour, Blur blur = {});
  void DrawText(const Font& font, std::u16string_view text, Point start, Colour colour);

 private:
  struct State {
    Transform transform;
    Rect clip;
    size_t clip_mask_count = 0;
  };

  bool IsPlain() const { return state_.transform.IsIdentity() && clip_masks_.empty(); }
  void ClipToDevicePolygon(std::span<const PointF> corners);
  std::vector<PointF> ToDevice(std::span<const PointF> points) const;
  void FillDeviceRect(const Rect& rect, Colour colour);
  void DrawMask(const Mask& mask, Point offset, Colour colour);
  void DrawDeviceMask(const Mask& mask, Point offset, Colour colour);
  void DrawSampled(const Bitmap& bitmap, const Rect& source, Point shift, const BitmapPaint& paint);
  void NoteOpaque(Bitmap& target, const Rect& area);

  template <typename Shader>
  void Shade(const Rect& area, Shader shader);
  template <typename Shader>
  void ShadeDevice(const Rect& area, Shader shader);

  Surface& surface_;
  State state_;
  std::vector<State> saved_;
  std::vector<Mask> clip_masks_;
};

}  // namespace gfx
