/*
 * Gathers the texts a user can see by walking the desktop's views in drawing order, parents before
 * children. Each view first drops the gathered texts that it covers and then adds its own, so the
 * list ends with the topmost text and the searches run over it backwards. Cover is judged from
 * painted pixels, so a paint has to come before a query. A result holds a plain pointer to its
 * element and is good only while that element lives.
 */
#include "tests/host/ui_runtime/visible_texts.h"

#include "ui/runtime/display/surface.h"
#include "ui/runtime/elements/desktop.h"

namespace ui {
namespace {

// A view without a bitmap counts as see-through. The pixel and the view's effective alpha must
// both be opaque, since a faded view lets the text below show.
bool IsOpaqueAt(const View& view, gfx::Point point) {
  const gfx::Bitmap* bitmap = view.surface() ? view.surface()->bitmap() : nullptr;
  if (bitmap == nullptr || !view.ContainsPoint(point)) return false;
  const gfx::Pixel pixel =
      bitmap->At(point.x - view.placement().screen_x(), point.y - view.placement().screen_y());
  return gfx::AlphaOf(pixel) == gfx::kOpaque && view.EffectiveAlpha() == gfx::kOpaque;
}

void Collect(View& view, gfx::Rect clip, std::vector<VisibleText>& texts) {
  if (!view.IsVisible() || view.looks().alpha() == 0 || !view.IntersectsScreen()) return;
  if (&view == &ActiveDesktop().cursor().view()) return;
  const gfx::Rect own_clip = clip.Intersected(view.bounds());

  TextElement* element = view.element() ? view.element()->AsTextElement() : nullptr;
  // A text without a background paints just its glyphs, and one that happens to lie on the centre
  // of a text below must not count as covering it.
  if (element == nullptr || view.looks().background_colour() != gfx::kTransparent) {
    std::erase_if(texts, [&](const VisibleText& below) {
      return own_clip.Contains(below.bounds.Centre()) && IsOpaqueAt(view, below.bounds.Centre());
    });
  }
  if (element != nullptr && view.looks().IsDrawable()) {
    const gfx::Rect bounds = element->TextBounds().Intersected(own_clip);
    if (!bounds.IsEmpty()) texts.push_back({element->display_text(), bounds, element});
  }
  // A view that does not clip hands on the clip it was given, so children that stick out of it
  // still count.
  for (View& child : view.Children())
    Collect(child, view.looks().ClipsChildren() ? own_clip : clip, texts);
}

template <typename Predicate>
std::optional<VisibleText> FindTopmost(Predicate matches) {
  const std::vector<VisibleText> texts = VisibleTexts();
  for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
    if (matches(text->text)) return *text;
  }
  return std::nullopt;
}

TextView Trimmed(TextView text) {
  // For blanks only, the cap at the size empties the text; the search below then finds nothing,
  // and npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  return text.substr(0, text.find_last_not_of(u' ') + 1);
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  if (Desktop* desktop = FindDesktop()) {
    Collect(desktop->root_view(), desktop->root_view().bounds(), texts);
  }
  return texts;
}

std::optional<VisibleText> FindText(TextView text) {
  return FindTopmost([text](TextView shown) { return Trimmed(shown) == Trimmed(text); });
}

std::optional<VisibleText> FindTextContaining(TextView part) {
  return FindTopmost([part](TextView shown) { return shown.find(part) != TextView::npos; });
}

std::vector<Text> TruncatedTexts() {
  std::vector<Text> truncated;
  for (const VisibleText& text : VisibleTexts()) {
    if (text.element->IsTruncated()) truncated.push_back(text.text);
  }
  return truncated;
}

}  // namespace ui
