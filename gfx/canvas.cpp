#include "gfx/canvas.h"

#include <cstring>

#include "gfx/arithmetic.h"
#include "gfx/blend.h"
#include "gfx/shapes.h"
#include "gfx/surface.h"
#include "gfx/text/font.h"

namespace gfx {
namespace {

constexpr float kHalfPixel = 0.5f;
constexpr float kFullWeight = 256;

// Mixes the four pixels around `point`; `fetch` gives the pixel at whole coordinates.
template <typename Fetch>
Pixel SampleSmoothly(PointF point, Fetch fetch) {
  const PointF corner{point.x - kHalfPixel, point.y - kHalfPixel};
  const int x = Floor(corner.x);
  const int y = Floor(corner.y);
  const uint32_t across = Round((corner.x - x) * kFullWeight);
  const uint32_t down = Round((corner.y - y) * kFullWeight);
  return MixPixels(MixPixels(fetch(x, y), fetch(x + 1, y), across),
                   MixPixels(fetch(x, y + 1), fetch(x + 1, y + 1), across), down);
}

int FitRadius(const Rect& rect, int radius) {
  return std::clamp(radius, 0, std::min(rect.Width(), rect.Height()) / 2);
}

std::array<Rect, 4> CornersOf(const Rect& rect, int size) {
  const int right = rect.right - size;
  const int bottom = rect.bottom - size;
  return {Rect::FromSize(rect.left, rect.top, size, size),
          Rect::FromSize(right, rect.top, size, size),
          Rect::FromSize(rect.left, bottom, size, size), Rect::FromSize(right, bottom, size, size)};
}

}  // namespace

Canvas::Canvas(Surface& surface) : surface_(surface) { state_.clip = surface.Bounds(); }

void Canvas::Save() { saved_.push_back(state_); }

void Canvas::Restore() {
  if (saved_.empty()) return;
  state_ = saved_.back();
  saved_.pop_back();
  clip_masks_.resize(state_.clip_mask_count);
}

void Canvas::Rotate(float degrees, PointF centre) {
  state_.transform = state_.transform.Rotated(degrees, centre);
}

void Canvas::Scale(float factor) { state_.transform = state_.transform.Scaled(factor); }

void Canvas::ClipRect(const Rect& rect) {
  if (!state_.transform.IsIdentity()) return ClipToDevicePolygon(state_.transform.MapCorners(rect));
  state_.clip = state_.clip.Intersected(rect);
}

void Canvas::ClipPolygon(std::span<const PointF> corners) {
  ClipToDevicePolygon(ToDevice(corners));
}

void Canvas::ClipToDevicePolygon(std::span<const PointF> corners) {
  clip_masks_.push_back(PolygonMask(corners, state_.clip));
  state_.clip_mask_count = clip_masks_.size();
  state_.clip = clip_masks_.back().Bounds();
}

std::vector<PointF> Canvas::ToDevice(std::span<const PointF> points) const {
  std::vector<PointF> mapped;
  for (const PointF& point : points) mapped.push_back(state_.transform.Map(point));
  return mapped;
}

// The slow road that serves every transform and clip: blends shader(x, y) over each pixel.
template <typename Shader>
void Canvas::ShadeDevice(const Rect& area, Shader shader) {
  const Rect part = area.Intersected(state_.clip);
  Bitmap* target = part.IsEmpty() ? nullptr : surface_.Touch(part);
  if (target == nullptr) return;
  for (int y = part.top; y < part.bottom; ++y) {
    Pixel* row = target->Row(y);
    for (int x = part.left; x < part.right; ++x) {
      const auto hides = [x, y](const Mask& mask) { return *mask.At(x, y) == 0; };
      if (std::any_of(clip_masks_.begin(), clip_masks_.end(), hides)) continue;
      row[x] = BlendPixel(row[x], shader(x, y));
    }
  }
}

// As ShadeDevice, but the area and the point given to the shader are in the caller's coordinates.
template <typename Shader>
void Canvas::Shade(const Rect& area, Shader shader) {
  const Transform inverse = state_.transform.Inverse();
  ShadeDevice(state_.transform.Map(area), [&](int x, int y) {
    return shader(inverse.Map(PointF{x + kHalfPixel, y + kHalfPixel}));
  });
}

void Canvas::NoteOpaque(Bitmap& target, const Rect& area) {
  if (area == surface_.Bounds()) target.SetOpaque(true);
}

void Canvas::FillAll(Colour colour) { FillDeviceRect(state_.clip, colour); }

void Canvas::FillDeviceRect(const Rect& rect, Colour colour) {
  const Pixel pixel = Premultiply(colour);
  const Rect part = rect.Intersected(state_.clip);
  if (pixel == kTransparent || part.IsEmpty()) return;
  if (!clip_masks_.empty()) return ShadeDevice(part, [pixel](int, int) { return pixel; });

  const auto fill_row = surface_.Ink().Overlaps(part) ? BlendSolidRow : SetRow;
  Bitmap* target = surface_.Touch(part);
  if (target == nullptr) return;
  for (int y = part.top; y < part.bottom; ++y) {
    fill_row(target->Row(y) + part.left, part.Width(), pixel);
  }
  if (AlphaOf(colour) == kOpaque) NoteOpaque(*target, part);
}

void Canvas::FillRect(const Rect& rect, Colour colour) {
  if (state_.transform.IsIdentity()) return FillDeviceRect(rect, colour);
  FillRect(rect, RadialGradient{.inner = colour});
}

void Canvas::FillRect(const Rect& rect, const RadialGradient& gradient) {
  Shade(rect, [&](PointF point) {
    if (!rect.Contains(Point{Floor(point.x), Floor(point.y)})) return kTransparent;
    if (gradient.radius <= 0) return Premultiply(gradient.inner);
    const float distance = Length(point.x - gradient.centre.x, point.y - gradient.centre.y);
    const int weight = Round(std::min(distance / gradient.radius, 1.0f) * kFullWeight);
    return Premultiply(MixPixels(gradient.inner, gradient.outer, weight));
  });
}

void Canvas::FillRoundRect(const Rect& rect, int radius, Colour colour, Blur blur) {
  if (rect.IsEmpty() || AlphaOf(colour) == 0) return;
  radius = FitRadius(rect, radius);
  if (blur.radius > 0 || !state_.transform.IsIdentity()) {
    return DrawMask(RoundRectMask(rect, radius, rect).Blurred(blur), {}, colour);
  }
  for (const Rect& corner : CornersOf(rect, radius)) {
    DrawMask(RoundRectMask(rect, radius, corner), {}, colour);
  }
  const Rect inner = rect.Grown(-radius);
  FillRect({inner.left, rect.top, inner.right, inner.top}, colour);
  FillRect({rect.left, inner.top, rect.right, inner.bottom}, colour);
  FillRect({inner.left, inner.bottom, inner.right, rect.bottom}, colour);
}

void Canvas::StrokeRoundRect(const Rect& rect, int radius, Colour colour) {
  if (rect.IsEmpty() || AlphaOf(colour) == 0) return;
  radius = FitRadius(rect, radius);
  if (rect.Grown(-1).IsEmpty() || !state_.transform.IsIdentity()) {
    return DrawMask(RoundRectOutlineMask(rect, radius, rect), {}, colour);
  }
  const int corner_size = std::max(radius, 1);
  for (const Rect& corner : CornersOf(rect, corner_size)) {
    DrawMask(RoundRectOutlineMask(rect, radius, corner), {}, colour);
  }
  const Rect inner = rect.Grown(-corner_size);
  FillRect({inner.left, rect.top, inner.right, rect.top + 1}, colour);
  FillRect({inner.left, rect.bottom - 1, inner.right, rect.bottom}, colour);
  FillRect({rect.left, inner.top, rect.left + 1, inner.bottom}, colour);
  FillRect({rect.right - 1, inner.top, rect.right, inner.bottom}, colour);
}

void Canvas::DrawLine(PointF from, PointF to, const Stroke& stroke) {
  DrawPolyline(std::array{from, to}, stroke);
}

void Canvas::DrawPolyline(std::span<const PointF> points, const Stroke& stroke) {
  const float width = std::max(stroke.width * state_.transform.Scale(), 1.0f);
  const bool anti_alias = stroke.anti_alias == AntiAlias::Yes;
  DrawDeviceMask(PolylineMask(ToDevice(points), width, anti_alias, state_.clip), {}, stroke.colour);
}

void Canvas::DrawMask(const Mask& mask, Point offset, Colour colour) {
  if (state_.transform.IsIdentity()) return DrawDeviceMask(mask, offset, colour);
  if (mask.Bounds().IsEmpty()) return;
  const Pixel pixel = Premultiply(colour);
  const auto fetch = [&](int x, int y) { return mask.CoverageAt(x - offset.x, y - offset.y); };
  Shade(mask.Bounds().Moved(offset.x, offset.y).Grown(1),
        [&](PointF point) { return ScalePixel(pixel, SampleSmoothly(point, fetch)); });
}

void Canvas::DrawDeviceMask(const Mask& mask, Point offset, Colour colour) {
  const Pixel pixel = Premultiply(colour);
  const Rect part = mask.Bounds().Moved(offset.x, offset.y).Intersected(state_.clip);
  if (pixel == kTransparent || part.IsEmpty()) return;
  const auto coverage = [&](int x, int y) { return mask.At(x - offset.x, y - offset.y); };
  if (!clip_masks_.empty()) {
    return ShadeDevice(part, [&](int x, int y) { return ScalePixel(pixel, *coverage(x, y)); });
  }

  Bitmap* target = surface_.Touch(part);
  if (target == nullptr) return;
  for (int y = part.top; y < part.bottom; ++y) {
    BlendCoverageRow(target->Row(y) + part.left, coverage(part.left, y), part.Width(), pixel);
  }
}

void Canvas::DrawBitmap(const Bitmap& bitmap, Point at, const BitmapPaint& paint) {
  DrawBitmap(bitmap, bitmap.Bounds(), at, paint);
}

void Canvas::DrawBitmap(const Bitmap& bitmap, const Rect& source, Point at,
                        const BitmapPaint& paint) {
  const Point shift{at.x - source.left, at.y - source.top};
  const Rect available = source.Intersected(bitmap.Bounds());
  const Rect destination = available.Moved(shift.x, shift.y);
  if (available.IsEmpty() || paint.alpha == 0) return;
  if (!IsPlain() || paint.matrix != nullptr) return DrawSampled(bitmap, available, shift, paint);

  const Rect part = destination.Intersected(state_.clip);
  Bitmap* target = part.IsEmpty() ? nullptr : surface_.Touch(part);
  if (target == nullptr) return;
  const bool copy = bitmap.IsOpaque() && paint.alpha == kOpaque;
  for (int y = part.top; y < part.bottom; ++y) {
    Pixel* row = target->Row(y) + part.left;
    const Pixel* source_row = bitmap.Row(y - shift.y) + (part.left - shift.x);
    if (copy) {
      std::memcpy(row, source_row, part.Width() * sizeof(Pixel));
    } else {
      BlendRow(row, source_row, part.Width(), paint.alpha);
    }
  }
  if (copy) NoteOpaque(*target, part);
}

// Beyond `source` lies transparency, which gives a rotated bitmap smooth edges.
void Canvas::DrawSampled(const Bitmap& bitmap, const Rect& source, Point shift,
                         const BitmapPaint& paint) {
  const auto fetch = [&](int x, int y) {
    const Point point{x - shift.x, y - shift.y};
    if (!source.Contains(point)) return kTransparent;
    const Pixel pixel = bitmap.At(point.x, point.y);
    return paint.matrix != nullptr ? ApplyColourMatrix(pixel, *paint.matrix) : pixel;
  };
  Shade(source.Moved(shift.x, shift.y).Grown(1),
        [&](PointF point) { return ScalePixel(SampleSmoothly(point, fetch), paint.alpha); });
}

void Canvas::DrawBitmapStretched(const Bitmap& bitmap, const Rect& destination) {
  if (destination.IsEmpty()) return;
  if (destination.Width() == bitmap.Width() && destination.Height() == bitmap.Height()) {
    return DrawBitmap(bitmap, destination.TopLeft());
  }

  const PointF step{static_cast<float>(bitmap.Width()) / destination.Width(),
                    static_cast<float>(bitmap.Height()) / destination.Height()};
  const auto fetch = [&](int x, int y) {
    return bitmap.At(std::clamp(x, 0, bitmap.Width() - 1), std::clamp(y, 0, bitmap.Height() - 1));
  };
  Shade(destination, [&](PointF point) {
    if (!destination.Contains(Point{Floor(point.x), Floor(point.y)})) return kTransparent;
    return SampleSmoothly(
        {(point.x - destination.left) * step.x, (point.y - destination.top) * step.y}, fetch);
  });
  if (!IsPlain() || !bitmap.IsOpaque()) return;
  const Rect part = destination.Intersected(state_.clip);
  if (Bitmap* target = surface_.Touch(part)) NoteOpaque(*target, part);
}

void Canvas::DrawGlyph(const Font& font, char32_t code_point, Point pen, Colour colour, Blur blur) {
  const Mask& mask = font.GlyphOf(code_point).mask;
  if (blur.radius > 0) return DrawMask(mask.Blurred(blur), pen, colour);
  DrawMask(mask, pen, colour);
}

void Canvas::DrawText(const Font& font, std::u16string_view text, Point start, Colour colour) {
  Pen pen(font);
  for (size_t position = 0; position < text.size();) {
    const char32_t code_point = NextCodePoint(text, position);
    DrawGlyph(font, code_point, {start.x + pen.Advance(code_point), start.y}, colour);
  }
}

}  // namespace gfx
