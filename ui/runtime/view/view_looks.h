#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/colour.h"
#include "gfx/geometry.h"
#include "gfx/mask.h"
#include "platform/guid.h"
#include "platform/ref.h"
#include "ui/runtime/images/image_id.h"

namespace ui {

// How a view looks: what its own surface shows, and how that surface is put together with the
// others. Only a drawable view is painted; setting a colour, or turning on the image or a pass,
// makes it drawable. Each setter tells the owner what the change means for the screen.
class ViewLooks {
 public:
  // The view whose looks these are.
  class Owner {
   public:
    virtual void Redraw() = 0;      // Its surface must be painted again.
    virtual void Invalidate() = 0;  // The area of it and its subtree must be composed again.
    virtual void DropSnapshot() = 0;
    virtual void StartBlurringBackground() = 0;

   protected:
    ~Owner() = default;
  };

  explicit ViewLooks(Owner& owner) : owner_(owner) {}
  ViewLooks(const ViewLooks&) = delete;
  ViewLooks& operator=(const ViewLooks&) = delete;

  bool IsDrawable() const { return drawable_; }
  void SetDrawable(bool drawable) { drawable_ = drawable; }
  bool ClipsChildren() const { return clip_children_; }
  void SetClipChildren(bool clip);

  uint8_t alpha() const { return alpha_; }
  void SetAlpha(uint8_t alpha) { SetComposition(alpha_, alpha); }
  gfx::Colour background_colour() const { return background_; }
  gfx::Colour foreground_colour() const { return foreground_; }
  void SetBackgroundColour(gfx::Colour colour);
  void SetForegroundColour(gfx::Colour colour);
  // A new child takes its parent's, without a repaint of either.
  void InheritForegroundColour(const ViewLooks& parent) { foreground_ = parent.foreground_; }

  // Which parts of its panel the element paints. A text element's shadow pass is its drop shadow.
  bool HasShadowPass() const { return shadow_pass_; }
  bool HasFramePass() const { return frame_pass_; }
  bool HasFillPass() const { return fill_pass_; }
  void SetShadowPass(bool on) { SetDrawingFlag(shadow_pass_, on); }
  void SetFramePass(bool on) { SetDrawingFlag(frame_pass_, on); }
  void SetFillPass(bool on) { SetDrawingFlag(fill_pass_, on); }

  // The image is stretched over the whole view, while DrawsImage is on.
  const gfx::Bitmap* image() const { return image_.get(); }
  void SetImage(Ref<gfx::Bitmap> image);
  void SetImageByGuid(const Guid& file, ImageId id);
  void SetImageByFileName(std::string_view url);
  bool DrawsImage() const { return draw_image_; }
  void SetDrawImage(bool draw) { SetDrawingFlag(draw_image_, draw); }

  // Clockwise, with the subtree, about a point in view coordinates.
  int rotation() const { return rotation_; }
  gfx::Point rotation_centre() const { return rotation_centre_; }
  void SetRotation(int degrees) { SetComposition(rotation_, degrees); }
  void SetRotationCentre(gfx::Point centre) { SetComposition(rotation_centre_, centre); }
  // Covers where the rotation takes an area of the screen, for a view whose top left is `origin`.
  gfx::Rect Rotate(const gfx::Rect& screen_area, gfx::Point origin) const;

  gfx::BlurStyle blur_style() const { return blur_style_; }
  void SetBlurStyle(gfx::BlurStyle style) { blur_style_ = style; }
  // How far around its bounds the view is recomposed; 0 for no shadow.
  int shadow_size() const { return shadow_size_; }
  void SetShadowSize(int size) { SetComposition(shadow_size_, size); }
  float scale() const { return scale_; }
  void SetScale(float scale);
  const gfx::ColourMatrix* colour_matrix() const { return colour_matrix_.get(); }
  void SetColourMatrix(const gfx::ColourMatrix* matrix);  // Copied. Null turns it off.
  bool BlursBackground() const { return blur_background_; }
  void SetBlurBackground(bool blur);
  bool IsSnapshotMode() const { return snapshot_mode_; }
  void SetSnapshotMode(bool on);  // The subtree is composed from one cached bitmap.
  bool HasOpaqueSurface() const { return opaque_surface_; }
  void SetOpaqueSurface(bool opaque) { opaque_surface_ = opaque; }
  // Paints over what the surface held, instead of clearing it first.
  bool KeepsSurfaceContents() const { return keep_surface_contents_; }
  void SetKeepSurfaceContents(bool keep) { keep_surface_contents_ = keep; }

 private:
  void SetDrawingFlag(bool& flag, bool on);
  // For a property that changes how the surfaces are put together, but not what is on them.
  template <typename T>
  void SetComposition(T& property, T value);

  Owner& owner_;
  bool drawable_ = false;
  bool clip_children_ = false;
  bool shadow_pass_ = false;
  bool frame_pass_ = true;
  bool fill_pass_ = true;
  bool draw_image_ = false;
  bool blur_background_ = false;
  bool snapshot_mode_ = false;
  bool opaque_surface_ = false;
  bool keep_surface_contents_ = false;
  uint8_t alpha_ = gfx::kOpaque;
  gfx::Colour background_ = gfx::kTransparent;
  gfx::Colour foreground_ = gfx::kTransparent;
  int rotation_ = 0;
  gfx::Point rotation_centre_;
  int shadow_size_ = 0;
  float scale_ = 1;
  gfx::BlurStyle blur_style_ = gfx::BlurStyle::Normal;
  std::unique_ptr<gfx::ColourMatrix> colour_matrix_;
  Ref<gfx::Bitmap> image_;
};

template <typename T>
void ViewLooks::SetComposition(T& property, T value) {
  if (property == value) return;
  owner_.Invalidate();
  property = value;
  owner_.Invalidate();
}

}  // namespace ui
