/*
 * Turns a layout and a shift state into a list of keys with their places and strokes, and the size
 * of the window. Planner holds a pen position: adding a key places it there and moves the pen
 * right, and NextRow returns the pen to the left edge one row down. The row functions share one
 * planner, so the order of their calls is the order of the rows.
 */
#include "board/console/key_caps.h"

#include <algorithm>

#include "platform/format.h"

namespace board {
namespace {

using efi::ScanCode;

// A plain key takes two cells, with the gap after it.
constexpr int kCellWidth = 21;
constexpr int kRowHeight = 32;
constexpr int kGap = 4;
constexpr int kFunctionKeyCount = 12;

// Lays keys from left to right, row by row.
class Planner {
 public:
  explicit Planner(bool shifted) : shifted_(shifted) {}

  Planner& Key(Text label, efi::InputKey stroke, int cells) {
    // The gap comes off the key's size, not its step: a key of 2 cells is 2 * 21 - 4 = 38 wide,
    // and the next one starts 42 further on.
    plan_.keys.push_back(
        {std::move(label), stroke, x_, y_, cells * kCellWidth - kGap, kRowHeight - kGap});
    x_ += cells * kCellWidth;
    plan_.width = std::max(plan_.width, x_);
    // Set by keys and not by NextRow, so a row break with no key after it adds no height.
    plan_.height = y_ + kRowHeight;
    return *this;
  }
  Planner& Key(Text label, char16_t character, int cells) {
    return Key(std::move(label), {ScanCode::None, character}, cells);
  }
  Planner& Key(Text label, ScanCode code, int cells) {
    return Key(std::move(label), {code, 0}, cells);
  }
  Planner& Characters(TextView plain, TextView shifted, int cells = 2) {
    // Both strings need the same length, or the keys after them would move when Shift changes the
    // plan.
    for (const char16_t character : shifted_ ? shifted : plain) {
      Key(Text(1, character), character, cells);
    }
    return *this;
  }
  Planner& NextRow() {
    x_ = kGap;
    y_ += kRowHeight;
    return *this;
  }

  KeyPlan Take() { return std::move(plan_); }

 private:
  bool shifted_;
  int x_ = kGap;
  int y_ = kGap;
  KeyPlan plan_;
};

void PlanNumbers(Planner& plan) {
  plan.Characters(u"789", u"789", 3).Key(u"Back", efi::kCharBackspace, 3).NextRow();
  plan.Characters(u"456+", u"456+", 3).NextRow();
  plan.Characters(u"123-", u"123-", 3).NextRow();
  plan.Key(u"Esc", ScanCode::Escape, 3).Key(u"0", u'0', 3).Key(u"Enter", u'\r', 6);
}

void PlanFunctionKeys(Planner& plan) {
  for (int number = 0; number < kFunctionKeyCount; ++number) {
    // Relies on the scan codes from F1 to F12 being consecutive.
    const auto code = static_cast<ScanCode>(static_cast<int>(ScanCode::F1) + number);
    plan.Key(FormatWideString(u"F%d", number + 1), code, 2);
  }
  plan.Key(u"PgUp", ScanCode::PageUp, 3).Key(u"PgDn", ScanCode::PageDown, 3).NextRow();
}

void PlanLetters(Planner& plan) {
  // Each row here, like the row of function keys, adds up to 30 cells, so they all end at 4 + 30 *
  // 21 = 634.
  plan.Characters(u"`1234567890-=", u"~!@#$%^&*()_+")
      .Key(u"Back", efi::kCharBackspace, 4)
      .NextRow();
  plan.Key(u"Tab", u'\t', 4).Characters(u"qwertyuiop[]\\", u"QWERTYUIOP{}|").NextRow();
  plan.Key(u"Esc", ScanCode::Escape, 4).Characters(u"asdfghjkl;'", u"ASDFGHJKL:\"");
  plan.Key(u"Enter", u'\r', 4).NextRow();
  // The empty stroke is what KeyCap::IsShift looks for.
  plan.Key(u"Shift", efi::InputKey{}, 4).Characters(u"zxcvbnm,./", u"ZXCVBNM<>?");
  plan.Key(u"Del", ScanCode::Delete, 2).Key(u"↑", ScanCode::Up, 2).Key(u"End", ScanCode::End, 2);
  plan.NextRow().Key(u"Home", ScanCode::Home, 4).Key(u"", u' ', 20);
  plan.Key(u"←", ScanCode::Left, 2).Key(u"↓", ScanCode::Down, 2).Key(u"→", ScanCode::Right, 2);
}

}  // namespace

KeyPlan KeyPlan::Of(SoftKeyboardLayout layout, bool shifted) {
  Planner plan(shifted);
  if (layout == SoftKeyboardLayout::Numeric) {
    PlanNumbers(plan);
  } else {
    if (layout != SoftKeyboardLayout::Text) PlanFunctionKeys(plan);
    PlanLetters(plan);
  }
  return plan.Take();
}

}  // namespace board
