// Labels, buttons, the switch and the image items.
#include "art/cursors.h"
#include "tests/host/ui_widgets/item_fixture.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/images/image_cache.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/controls/bar_item.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/controls/switch_item.h"
#include "ui/widgets/controls/text_block_item.h"
#include "ui/widgets/controls/toggle_item.h"
#include "ui/widgets/controls/transition_image_item.h"

namespace ui {
namespace {

class ControlTest : public ItemTest {
 protected:
  static bool Shows(const View& view, ImageId image) {
    // Compares the image objects, not their pixels, so it relies on GetUiImage giving the same
    // object for the same id. The first half keeps a view without an image from matching an id for
    // which there is none.
    return view.looks().image() && view.looks().image() == GetUiImage(image).get();
  }
  static bool CursorIs(ImageId image) { return Shows(*Windows().cursor_view(), image); }
};

TEST_F(ControlTest, ASwitchAsksForTheOtherPositionAndWaitsForItsOwner) {
  SwitchItem& item = Make<SwitchItem>(Content(), theme::kSwitchStyle);
  Update(item, {ValueType::Flag, true});
  SetFocus(&item.view());
  // The switch is on already, so a click on its On half brings no Select, only the PointerEntered
  // report in the list below.
  Click({20, 10});
  EXPECT_TRUE(IsTextShown(u"On") && IsTextShown(u"Off"));
  EXPECT_TRUE(CursorIs(art::OverItemCursor));
  // The other half asks for 0, yet IsOn stays true until the owner answers with SetData(false).
  // After that answer Enter asks for the opposite, 1.
  Click({90, 10});
  EXPECT_TRUE(item.IsOn());
  item.SetData(false);
  EXPECT_TRUE(Shows(*item.ChildHost(), art::SwitchRight));
  Press(Key::Enter);
  MovePointer({700, 500});
  EXPECT_TRUE(CursorIs(art::ArrowCursor));
  EXPECT_EQ(TakeReports(), (Reports{"PointerEntered 0", "Select 0", "Select 1", "PointerLeft 1"}));

  item.SetItemState(ItemState::Disabled);
  Click({20, 10});
  EXPECT_TRUE(CursorIs(art::ArrowCursor));
  EXPECT_EQ(TakeReports(), Reports{});

  item.SetItemState(ItemState::Normal);
  MovePointer({21, 10});
  // The item goes while the pointer is over it; the next move must not go by the old hover and has
  // to bring the arrow back.
  item.view().RemoveFromParent();
  MovePointer({22, 10});
  EXPECT_TRUE(CursorIs(art::ArrowCursor));
}

TEST_F(ControlTest, AButtonReportsFocusHoverAndActivationInOrder) {
  auto& button = Make<ButtonItem>(Content(), theme::kButtonStyle,
                                  {{Attribute::Width, 100}, {Attribute::ReportHover, true}});
  Update(button, {ValueType::Text, u"Ok"});
  auto& tab = Make<ButtonItem>(
      Content(), theme::kButtonStyle,
      {{Attribute::X, 200}, {Attribute::Width, 100}, {Attribute::ActivateOnFocus, true}});
  Update(tab, {ValueType::Text, u"Main"});

  SetFocus(&button.view());
  Click(button.view());
  // The click ends the hover before it activates, so PointerLeft comes ahead of Select.
  EXPECT_EQ(TakeReports(),
            (Reports{"FocusGained 1", "PointerEntered 0", "PointerLeft 1", "Select"}));
  SetFocus(&tab.view());
  // The first two reports are from the button that loses the focus. The Select is from tab, which
  // ActivateOnFocus activates without a click.
  EXPECT_EQ(TakeReports(), (Reports{"PointerLeft 1", "FocusLost 0", "Select"}));
  Hover(tab.view());
  // Drops whatever the hover reported, so that the next check sees the click alone.
  TakeReports();
  Click(tab.view());
  // The tab has the focus already and was activated when it got it, so a click adds no second
  // Select.
  EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(ControlTest, AButtonFitsItselfAroundItsIconAndText) {
  auto& button = Make<ButtonItem>(Content(), theme::kButtonStyle,
                                  {{Attribute::TextAlignment, Alignment::None},
                                   {Attribute::HostFitsText, true},
                                   {Attribute::IconPlacement, IconPlacement::Left},
                                   {Attribute::IconSize, 24},
                                   {Attribute::Icon, art::ClockEdit}});
  for (TextView text : {u"Ok", u"A rather longer caption"}) {
    Update(button, {ValueType::Text, Text(text)});
    const TextElement& caption = button.text_element();
    // The 9 pixels beside icon and text are split by the next check: the text starts at 29, which
    // is the icon's 24 plus 5, and that leaves 4 behind it. The longer caption comes second to
    // show that the button grows with an update.
    EXPECT_EQ(button.view().width(), 24 + caption.font().Measure(text) + 9);
    EXPECT_EQ(caption.TextBounds().left, 29);
    EXPECT_FALSE(caption.IsTruncated());
  }
}

TEST_F(ControlTest, ALabelTakesTheHeightOfItsText) {
  auto& label = Make<LabelItem>(Content(), theme::kLabelStyle,
                                {{Attribute::Width, 100},
                                 {Attribute::VerticalMargin, 2},
                                 {Attribute::FitHeight, true},
                                 {Attribute::MinimumHeight, 40}});
  const auto height_for = [&](ItemValue value) {
    Update(label, {ValueType::Text, std::move(value)});
    return label.view().height();
  };
  // One line needs 19 + 4 = 23 pixels, so the minimum of 40 decides. Three lines need 3 * 19 + 4 =
  // 61, and there the text decides. The 4 is the vertical margin of 2, above and below.
  EXPECT_EQ(height_for(u"One"), 40);
  EXPECT_EQ(height_for(u"One\nTwo\nThree"), 3 * 19 + 4);
  EXPECT_EQ(height_for(efi::Time{}), 3 * 19 + 4);  // No text: the old one stays.
  height_for(u"");
  EXPECT_TRUE(label.text_element().text().empty());
  // An empty label shrinks to next to nothing: the minimum of 40 holds only while there is text.
  EXPECT_LE(label.view().height(), 2);
}

TEST_F(ControlTest, AStateWithoutAColourKeepsTheLastButTheNormalBackgroundClears) {
  auto& link = Make<LinkTextItem>(Content(), {},
                                  {{Attribute::Height, 30},
                                   {Attribute::HoverBackground, 0xff112233},
                                   {Attribute::HoverTextColour, 0xff445566}});
  Update(link, {ValueType::Text, u"Link"});
  Hover(link.view());
  // The link is now hovered and focused, but only the hover colours were given, so these have to
  // outlast the change to the focused state.
  SetFocus(&link.view());
  EXPECT_EQ(link.view().looks().background_colour(), 0xff112233);
  EXPECT_EQ(link.text_element().view().looks().foreground_colour(), 0xff445566);
  // False means that the link does not use the action itself.
  EXPECT_FALSE(link.HandleAction(ActionKind::Tab));
  Press(Key::Enter);
  EXPECT_EQ(TakeReports(), Reports{"Select"});

  MovePointer({700, 500});
  // Pointer and focus must both be gone before the link is back in its normal state, where the
  // lack of a background clears the old one.
  FocusOrder().ReleaseFocus(link.view());
  EXPECT_EQ(link.view().looks().background_colour(), gfx::kTransparent);
}

TEST_F(ControlTest, AToggleLeavesTheFlippingToItsOwner) {
  ToggleItem& toggle = Make<ToggleItem>(Content(), theme::kToggleStyle);
  Update(toggle, {});
  Click(toggle.view());
  // Unlike the switch's Select, this one carries no value: the toggle does not say which position
  // it wants, so the owner has to know the current one.
  EXPECT_EQ(TakeReports(), Reports{"Select"});
  // Still the off image, in its highlighted form; only SetOn below changes the position.
  EXPECT_TRUE(Shows(*toggle.ChildHost(), art::ToggleOffHighlight));
  toggle.SetOn(true);
  EXPECT_TRUE(Shows(*toggle.ChildHost(), art::ToggleOnHover));
}

TEST_F(ControlTest, ABarShowsItsShareAndNeverMore) {
  auto& bar = Make<BarItem>(Content(), theme::kBarStyle, {{Attribute::Width, 202}});
  // Each case is value, maximum and expected width, where a full bar is 200 of the item's 202
  // pixels. A maximum of 0 counts as 100, so 50 gives 100 pixels; 50 of 200 gives 50; 999 is held
  // at the full 200.
  const std::array<int, 3> kCases[] = {{50, 0, 100}, {50, 200, 50}, {0, 0, 0}, {999, 0, 200}};
  for (const auto& [value, maximum, width] : kCases) {
    bar.SetMaximum(maximum);
    bar.SetData(value);
    EXPECT_EQ(bar.bar_view().width(), width);
  }
}

TEST_F(ControlTest, ATransitionEndsAtHomeEvenWhenRestarted) {
  auto& item = Make<TransitionImageItem>(
      Content(), {},
      {{Attribute::Width, 200}, {Attribute::Height, 50}, {Attribute::Image, art::ToggleOff}});
  // The first child carries the new image and slides in, while the last child lies over it with
  // the old image and fades out.
  const View& image = *item.content_view().first_child();
  const View& cover = *item.content_view().last_child();
  item.SetImageId(art::ToggleOn);
  // The second run starts while the first is still under way, and has to look just like it.
  for (int run = 0; run < 2; ++run) {
    item.StartTransition();
    RunFor(150);
    EXPECT_NEAR(image.x(), 100, 50);
    // The cover fades in step with the slide: with the image at x 100 the alpha is 100 * 255 / 200
    // = 127. The wide tolerance on x allows for the timing of frames, the narrow one here ties the
    // two together.
    EXPECT_NEAR(cover.looks().alpha(), image.x() * 255 / 200, 3);
    EXPECT_TRUE(Shows(image, art::ToggleOn) && Shows(cover, art::ToggleOff));
  }
  // In this mode the new image grows in width instead of sliding, so halfway it is about 100 of
  // 200 wide.
  item.SetProgressMode(true);
  item.StartTransition();
  RunFor(150);
  EXPECT_NEAR(image.width(), 100, 50);
  Settle();
  EXPECT_EQ(image.bounds(), item.view().bounds());
  // Once settled, the cover must draw nothing, or the old image would still lie over the new one.
  EXPECT_FALSE(cover.looks().DrawsImage());
}

}  // namespace
}  // namespace ui
