#pragma once

#include <optional>
#include <vector>

#include "ui/runtime/elements/text_element.h"

// Reads the desktop as a user would: texts that are hidden, scrolled away or under something opaque
// are left out. What covers what is known from the last paint.
namespace ui {

struct VisibleText {
  Text text;         // Without colour escapes.
  gfx::Rect bounds;  // The part of the text that its ancestors' clips leave, on the screen.
  TextElement* element;
};

// In drawing order.
std::vector<VisibleText> VisibleTexts();

// The topmost that equals `text` once outer blanks are dropped, or that contains it.
std::optional<VisibleText> FindText(TextView text);
std::optional<VisibleText> FindTextContaining(TextView part);

inline bool IsTextShown(TextView text) { return FindText(text).has_value(); }

// The visible texts that their own views cut short.
std::vector<Text> TruncatedTexts();

}  // namespace ui
