#include "setup/popups/hot_key_help.h"

#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "strings/textui.h"

namespace setup {
namespace {

using ui::Attribute;

constexpr int kLinesPerColumn = 8;
constexpr int kLineHeight = 36;
constexpr int kColumnWidth = 340;
constexpr int kKeyWidth = 64;
constexpr int kKeyHeight = 26;
constexpr int kGap = 12;

constexpr Style kKeyCap{.base = &theme::kCard,
                        .attributes = {{Attribute::CornerRadius, theme::kCornerRadius},
                                       {Attribute::FillColour, theme::kField},
                                       {Attribute::FrameColour, theme::kOutline}}};
constexpr Style kKeyName{
    .base = &theme::kHeading,
    .attributes = {{Attribute::TextSize, 13}, {Attribute::TextAlignment, ui::Alignment::Centre}}};

// Arrows are drawn smaller than letters of the same size, and would be hard to make out.
constexpr Style kArrowKeyName{.base = &kKeyName, .attributes = {{Attribute::TextSize, 20}}};

bool IsArrowKey(TextView key) {
  constexpr char16_t kFirstArrow = u'\u2190';
  constexpr char16_t kLastArrow = u'\u2195';
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char16_t character) {
    return character >= kFirstArrow && character <= kLastArrow;
  });
}

class HotKeyHelp : public Popup {
 public:
  HotKeyHelp() : Popup(2 * kColumnWidth, kLinesPerColumn * kLineHeight - kGap) {
    title().SetText(strings::GeneralHelpTitle);
    // Each line of the string is "key: meaning".
    const Text list = engine::GetText(strings::HotKeyList);
    TextView rest = list;
    for (int index = 0; !rest.empty(); ++index) {
      const TextView key = TakeUpTo(rest, u": ");
      AddLine(index, key, TakeUpTo(rest, u"\n"));
    }
    AddButton(strings::Ok, [this] { Close(); });
  }

  bool AllowsSoftKeyboard() const override { return false; }

 private:
  static TextView TakeUpTo(TextView& text, TextView separator) {
    const TextView taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + separator.size()));
    return taken;
  }

  void AddLine(int index, TextView key, TextView meaning) {
    const int x = index / kLinesPerColumn * kColumnWidth;
    const int y = index % kLinesPerColumn * kLineHeight;
    AddToBody(kKeyCap, {x, y, kKeyWidth, kKeyHeight})
        .Append(IsArrowKey(key) ? kArrowKeyName : kKeyName, {0, 0, kKeyWidth, kKeyHeight})
        .SetValue(Text(key));
    AddToBody(theme::kBody,
              {x + kKeyWidth + kGap, y, kColumnWidth - kKeyWidth - 2 * kGap, kKeyHeight})
        .SetValue(Text(meaning));
  }
};

}  // namespace

void ShowHotKeyHelp() { Open<HotKeyHelp>(); }

}  // namespace setup
