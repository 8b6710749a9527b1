/*
 * Lays out sample controls in a grid and compares the drawn result with stored pictures, first in
 * their visual states and then with their popups open. Positions come from running x and y sums,
 * which also give the size of the picture.
 */
#include "tests/host/ui_widgets/controls/samples.h"
#include "ui/widgets/controls/toggle_item.h"

namespace ui {
namespace {

constexpr int kGap = 4;
constexpr int kColumnWidth = 184;

using GalleryTest = AllControlsTest;

// The columns: normal, hot, disabled, hover, hover and hot.
TEST_F(GalleryTest, EveryControlInEveryState) {
  int y = kGap;
  for (const Sample& sample : Samples()) {
    int x = kGap;
    int height = 0;
    for (VisualState state : kVisualStates) {
      // Only Disabled is an item state; hot and hover are switched on by the calls below, and
      // HoverHot gets both.
      SetupItem& item =
          Place(sample, Content(), {x, y},
                state == VisualState::Disabled ? ItemState::Disabled : ItemState::Normal);
      if (state == VisualState::Hot || state == VisualState::HoverHot) item.SetHotOn();
      if (state == VisualState::Hover || state == VisualState::HoverHot) item.OnPointerEnter({});
      // A toggle gets a second copy, switched on, 30 to the right. It takes its state from the
      // first, so the pair matches.
      if (sample.type == ItemType::Toggle) {
        auto& on =
            static_cast<ToggleItem&>(Place(sample, Content(), {x + 30, y}, item.item_state()));
        on.SetOn(true);
        if (item.IsHot()) on.SetHotOn();
        if (item.IsHovered()) on.OnPointerEnter({});
      }
      height = item.view().height();
      x += kColumnWidth;
    }
    y += height + kGap;
  }
  // The 5 stands for the number of visual states and has to change with it.
  ExpectPicture("controls", 5 * kColumnWidth, y);
  EXPECT_EQ(TruncatedTexts(), std::vector<Text>{});
}

TEST_F(GalleryTest, OpenPopupsAndTheBarePanel) {
  int x = kGap;
  for (const Sample& sample : Samples()) {
    if (sample.type != ItemType::DropDown && sample.type != ItemType::DatePicker &&
        sample.type != ItemType::TimePicker) {
      continue;
    }
    // Select opens the popup, as a user's choice would.
    Place(sample, Content(), {x, kGap}).HandleAction(ActionKind::Select);
    x += kColumnWidth;
  }
  View& bare_panel = Create<PanelElement>(Content()).view();
  bare_panel.SetSize(160, 80);
  bare_panel.SetPosition(2 * kColumnWidth, 200);
  bare_panel.looks().SetShadowPass(true);
  // Moved last, so that the picture includes the effect of a pointer within the first column.
  MovePointer({60, 190});
  ExpectPicture("control_popups", x, 330);
}

}  // namespace
}  // namespace ui
