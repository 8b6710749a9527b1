/*
 * Drives each sample control with 200 pseudo-random user actions while the change callback plays
 * its owner, which may rebuild, refill or empty the control from inside that control's own report.
 * Values that arrive with a Select are checked against the format of the sample. After each
 * control the callback is taken off, the control is built anew and the page must be idle again.
 */
#include <random>

#include "tests/host/ui_widgets/controls/samples.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/item_context.h"
#include "ui/widgets/option_text.h"

namespace ui {
namespace {

// Each control in turn gets random keys and pointer events, from an owner that now and then changes
// its state or rebuilds it in the middle of a report. The sanitizers watch the rest.
class RandomInputTest : public AllControlsTest {
 protected:
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  // item_ already points to the new item when a report in the middle of ActAsUser returns, so the
  // steps that follow work on the new one. It is null only before the first sample; later it still
  // holds the previous sample's item.
  void Rebuild(const Sample& sample) {
    if (item_) item_->view().RemoveFromParent();
    item_ = &Place(sample, Content(), {20, 20});
    SetFocus(&item_->view());
  }

  void ActAsOwner(const Sample& sample, const ChangeEvent& event) {
    if (event.kind == ChangeKind::Select && !event.value.IsEmpty())
      ExpectValid(sample, event.value);
    // The actions below can raise reports themselves, SetFocus for one, and those return here, so
    // the owner never nests. The value check stands above this line so that nested reports are
    // checked too.
    if (std::exchange(in_report_, true)) return;
    // Draws 0 to 11: each of the four disturbances has one chance in twelve, and the other eight
    // accept the reported value as a plain owner would.
    switch (Below(12)) {
      case 0:
        Rebuild(sample);
        break;
      case 1:
        Update(*item_, sample.content);
        break;
      case 2:
        item_->SetData({});
        break;
      case 3:
        item_->SetItemState(static_cast<ItemState>(Below(3)));
        break;
      default:
        if (event.kind == ChangeKind::Select && !event.value.IsEmpty()) item_->SetData(event.value);
    }
    in_report_ = false;
  }

  static void ExpectValid(const Sample& sample, const ItemValue& value) {
    const ItemFormat& format = sample.content.format;
    if (const auto* options = std::get_if<OptionList>(&format)) {
      EXPECT_LT(value.AsNumber().value(), CountRows(*options));
    } else if (const auto* limits = std::get_if<TextLimits>(&format)) {
      EXPECT_GE(value.AsText()->size(), limits->minimum);
      EXPECT_LE(value.AsText()->size(), limits->maximum);
    } else if (const auto* number = std::get_if<NumberFormat>(&format)) {
      EXPECT_TRUE(number->range.Contains(value.AsNumber().value(), {}));
      // The remainder is counted from zero, not from the minimum, which suits the sample's 10 to
      // 200 in steps of 5.
      EXPECT_EQ(value.AsNumber().value() % number->range.step, 0u);
    }
  }

  void ActAsUser() {
    // Enter stands twice, so it is drawn twice in fourteen.
    const Key kKeys[] = {Key::Enter,
                         Key::Enter,
                         Key::Escape,
                         Key::Up,
                         Key::Down,
                         Key::Left,
                         Key::Right,
                         Key::PageUp,
                         Key::PageDown,
                         Key::Home,
                         Key::End,
                         Key::Tab,
                         Key::Tab.With(efi::kLeftShift),
                         Key::Backspace};
    constexpr TextView kCharacters = u"0123456789+-+- aGk";
    const int x = Below(210);
    // Half of the points stay in the top 60 rows, near the control placed at 20, 20; the others
    // reach down to 339, where an opened list may lie.
    const int y = Below(2) ? Below(60) : Below(340);
    switch (Below(8)) {
      case 0:
        return Click({x, y});
      case 1:
        return MovePointer({x, y});
      case 2:
        return Drag({x, y}, {Below(210), Below(340)});
      case 3:
      case 4:
        return Type(kCharacters.substr(Below(kCharacters.size()), 1));
      default:
        return Press(kKeys[Below(std::size(kKeys))]);
    }
  }

  // The fixed seed gives the same sequence in each run, so a failure can be repeated.
  std::minstd_rand random_{7};
  SetupItem* item_ = nullptr;
  bool in_report_ = false;
};

TEST_F(RandomInputTest, ControlsStayUsableAndReportOnlyValidValues) {
  for (const Sample& sample : Samples()) {
    SCOPED_TRACE(static_cast<int>(sample.type));
    Rebuild(sample);
    on_report_ = [&](ChangeEvent& event) { ActAsOwner(sample, event); };
    for (int step = 0; step < 200; ++step) {
      ActAsUser();
      // Brings back content and the normal state at steps 0, 20, 40 and so on, so a control that
      // the owner emptied does not stay empty.
      if (step % 20 == 0) Update(*item_, sample.content);
    }
    // The callback holds a reference to this sample, and the Rebuild below, like the one that
    // opens the next round, can raise reports.
    on_report_ = nullptr;
    Rebuild(sample);
    EXPECT_TRUE(Context().page_idle);
  }
}

}  // namespace
}  // namespace ui
