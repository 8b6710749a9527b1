/*
 * Covers the containers and charts in two ways. The gallery tests put them side by side in chosen
 * states and compare the screen with a stored picture. The random test plays a repeatable stream
 * of user input against a page of containers, while items vanish and the page is rebuilt from
 * within reports, and checks after every step that the fan curve is still in order. The page and
 * chart pointers change with each rebuild, so they are read afresh.
 */
#include <random>

#include "tests/host/ui_widgets/containers/container_fixture.h"
#include "ui/widgets/charts/fan_icon_item.h"
#include "ui/widgets/charts/gauge_item.h"
#include "ui/widgets/charts/graph_item.h"
#include "ui/widgets/containers/page_container.h"
#include "ui/widgets/controls/icon_text_item.h"

namespace ui {
namespace {

constexpr const char16_t* kLong = u"A prompt that is far too long for its row";

using ContainerGalleryTest = ContainerTest;

TEST_F(ContainerGalleryTest, ListsTreesAndFavourites) {
  AddList(Content(), {8, 8, 168, 188}, 12);
  Find(u"1").FocusGained();
  Find(u"3").OnPointerOver({});

  AddTree(Content(), {180, 8, 420, 188}, 4).view().BroadcastNotify(Notify::Expand);
  // The suffix keeps this text different from the favourite that shows kLong alone. Find compares
  // whole texts and returns the first match, so with equal texts it could pick this node instead.
  ItemOf(&Find(u"A1"))->SetData(Text(kLong) + u", too");
  Find(u"B").OnKey(ActionKind::Left);
  Find(u"A2a").OnPointerOver({});
  Find(u"C0").OnPointerOver({210, 11});

  auto& favourites = Add<VerticalListContainer>(Content(), {432, 8, 632, 188},
                                                {{Attribute::MarksLinkedView, true}});
  for (TextView text : {u"Normal", u"Hot", u"Hover", kLong, u"Disabled", u"Marked"}) {
    auto& entry = Make<IconTextItem>(*favourites.ChildHost(), theme::kFavouriteStyle,
                                     {{Attribute::Width, 200}});
    Update(entry, {ValueType::Text, Text(text)},
           text == u"Disabled" ? ItemState::Disabled : ItemState::Normal);
  }
  Find(u"Hot").FocusGained();
  Find(u"Hover").OnPointerOver({});
  Find(kLong).OnPointerOver({190, 11});
  favourites.view().OnKey(ActionKind::ScrollToEnd);
  ExpectPicture("containers", 640, 196);
}

TEST_F(ContainerGalleryTest, Charts) {
  FanChartItem& chart = AddFanChart(Content(), {0, 0});
  chart.SetFanOff(true);
  // The chart stands at the origin and its plot starts 10 pixels in, so this is the handle of the
  // manual point {297, 140}. The button stays down, and the picture shows the drag in progress.
  MovePointer({307, 150});
  HoldButton(Button::Left);
  MovePointer({260, 90});

  auto& gauge = Make<GaugeItem>(Content(), theme::kGaugeStyle, {{Attribute::X, 520}});
  gauge.SetLegend(u"RPM");
  Update(gauge, {ValueType::U16, 640});

  const GraphOptions area{.full_scale = 100};
  auto& history =
      Add<GraphItem>(Content(), {10, 276, 210, 356}, {{Attribute::GraphOptions, &area}});
  // A zigzag with a period of 40 samples on a slope that gains 1 every 5 samples. It starts at 50,
  // dips to 34 at i = 20 and peaks at 82 at i = 160, within the full scale of 100.
  for (int i = 0; i < 180; ++i) history.PushSample(30 + i / 5 + std::abs(i % 40 - 20));

  const GraphOptions curve{.mode = GraphMode::Curve};
  CurveRecord record;
  record[record.profile] = {{{30, 56}, {70, 44}, {110, 24}, {140, 0}, {140, 0}}};
  Add<GraphItem>(Content(), {230, 276, 430, 356},
                 {{Attribute::GraphOptions, &curve},
                  {Attribute::CurveRecord, &record},
                  {Attribute::PlotOffsetX, 4},
                  {Attribute::PlotOffsetY, 4}});

  int x = 520;
  for (ImageId image : {kNoImageId, ImageId{art::FastFan - 3}, art::StoppedFan, art::Pump}) {
    Make<FanIconItem>(Content(), theme::kFanIconStyle, {{Attribute::X, x}, {Attribute::Y, 290}})
        .SetAlternativeImage(image);
    x += 50;
  }
  ExpectPicture("charts", 724, 364);
}

// Random keys and pointer events on a screen of every container, whose owner meanwhile hides and
// removes items and rebuilds the screen inside reports. The sanitizers watch.
class RandomContainerInputTest : public ContainerTest {
 protected:
  // The generator's sequence is fixed by the standard and its seed is constant, so plain
  // remainders give the same run with every library.
  int Below(size_t limit) { return static_cast<int>(random_() % limit); }

  void Rebuild() {
    // The old page takes its containers and its chart with it, so page_ and chart_ are both set
    // anew below.
    if (page_) page_->view().RemoveFromParent();
    page_ = MakeItem(Below(2) ? ItemType::FocusRing : ItemType::SetupPage, Content());
    Bind(*page_, Placed({0, 0, 720, 480}));
    View& view = page_->view();
    int x = 0;
    // Six containers of 120 pixels fill the page's width of 720 exactly.
    for (ItemType type : {ItemType::HorizontalList, ItemType::ItemRow, ItemType::Slide,
                          ItemType::TileGrid, ItemType::Column, ItemType::Page}) {
      SetupItem& container = *MakeItem(type, view);
      Bind(container, Placed(gfx::Rect::FromSize(x, 0, 120, 60)),
           {{Attribute::NavigationMode, Below(9)},
            {Attribute::RowMode, Below(4)},
            {Attribute::NoWrap, Below(2)},
            {Attribute::ActivatesFocusedChild, Below(2)}});
      for (int count = Below(4); count > 0; --count) AddButton(container, u"x", {0, 0, 50, 25});
      x += 120;
    }
    // The list is either empty or has 12 rows, 360 pixels in a height of 150, so both the empty
    // and the scrolling case come up.
    AddList(view, {0, 60, 200, 210}, Below(2) * 12);
    AddTree(view, {200, 60, 500, 210}, 6);
    AddColumn(view, {520, 60, 720, 480}, 5);
    chart_ = &AddFanChart(view, {0, 210});
    FocusFirstItem();
  }

  // One call in four aims at an inner handle of the fan curve, which blind points would seldom
  // hit. The chart stands at {0, 210} with its plot 10 pixels in, so the point {198, 180} is at
  // {208, 400}.
  gfx::Point Anywhere() {
    if (Below(4) != 0) return {Below(720), Below(480)};
    const gfx::Point point = chart_->Points()[1 + Below(3)];
    return {point.x + 10, point.y + 220};
  }

  void ActAsUser() {
    const Key keys[] = {Key::Enter,  Key::Escape,   Key::Up,   Key::Down, Key::Left, Key::Right,
                        Key::PageUp, Key::PageDown, Key::Home, Key::End,  Key::Tab};
    // Half of the draws, 5 to 9, press a key. A button held by case 1 stays down over the steps
    // that follow until another action changes it.
    switch (Below(10)) {
      case 0:
        return Click(Anywhere());
      case 1:
        return HoldButton(static_cast<Button>(Below(4)));
      case 2:
        return MovePointer(Anywhere());
      case 3:
        return Drag(Anywhere(), Anywhere(), 1 + Below(6));
      case 4:
        return RunFor(30);
      default:
        return Press(keys[Below(std::size(keys))]);
    }
  }

  void DisturbFocusedItem() {
    SetupItem* item = ItemOf(FocusOrder().focused_view());
    if (!item) return FocusFirstItem();
    // Returns at once, because the item may be gone after its removal.
    if (Below(2)) return item->view().RemoveFromParent();
    item->SetItemState(static_cast<ItemState>(Below(3)));
    item->RegisterFocus();
  }

  std::minstd_rand random_{11};
  SetupItem* page_ = nullptr;
  FanChartItem* chart_ = nullptr;
};

TEST_F(RandomContainerInputTest, NothingBreaksAndTheFanCurveStaysValid) {
  Rebuild();
  bool in_report = false;
  on_report_ = [&](ChangeEvent&) {
    // A rebuild can itself cause reports. Those find the flag set and return, so rebuilds do not
    // nest; the outer call clears the flag.
    if (std::exchange(in_report, true)) return;
    // About one report in 40 replaces the page while the item that reports may still be in the
    // middle of its own call.
    if (Below(40) == 0) Rebuild();
    in_report = false;
  };
  for (int step = 0; step < 1500 && !HasFailure(); ++step) {
    ActAsUser();
    if (Below(30) == 0) DisturbFocusedItem();
    // Read through chart_ after the action, as a rebuild may have put another chart there. Along
    // the curve x may not fall and y may not rise; equal neighbours are allowed.
    const ChartCurve curve = chart_->Points();
    for (size_t i = 1; i < curve.size(); ++i) {
      EXPECT_LE(curve[i - 1].x, curve[i].x) << step;
      EXPECT_GE(curve[i - 1].y, curve[i].y) << step;
    }
  }
  // The handler refers to in_report, a local of this test, so it must be gone before a report
  // during teardown could call it.
  on_report_ = nullptr;
}

}  // namespace
}  // namespace ui
