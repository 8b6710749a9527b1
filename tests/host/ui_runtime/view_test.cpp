#include "tests/host/ui_runtime/probe.h"
#include "tests/host/ui_runtime/ui_fixture.h"

namespace ui {
namespace {

using Views = UiFixture;

std::string Order(const View& parent) {
  std::string forwards, backwards;
  for (const View& child : parent.Children()) forwards += std::to_string(child.id());
  for (View* child = parent.last_child(); child; child = child->previous_sibling()) {
    backwards.insert(0, std::to_string(child->id()));
  }
  EXPECT_EQ(forwards, backwards);
  return forwards;
}

TEST_F(Views, ChildrenAreReorderedAndTheLayoutHearsOfARemovalInTime) {
  struct Watcher : Layout {
    void Relayout(View&) override {}
    void OnChildRemoved(View& view, View& child) override {
      seen = std::to_string(child.id()) + " left " + Order(view);
    }
    std::string seen;
  };
  View& parent = Content().CreateChild();
  const auto layout = MakeRef<Watcher>();
  parent.SetLayout(layout);
  for (uint32_t id : {1, 2, 3}) parent.CreateChild().SetId(id);

  const Weak<View> first = Content().FindById(1);
  first->Raise();
  EXPECT_EQ(Order(parent), "231");
  first->Lower();
  EXPECT_EQ(Order(parent), "123");
  parent.ReorderChildren(std::array{parent.FindById(3), &parent, parent.FindById(2)});
  EXPECT_EQ(Order(parent), "321");
  first->RemoveFromParent();
  EXPECT_EQ(layout->seen, "1 left 32");
  EXPECT_FALSE(first);
}

TEST_F(Views, AlignFitAndFollowTheirOrigin) {
  View& parent = AddView(Content(), {10, 20, 111, 120});
  View& child = AddView(parent, {0, 0, 50, 30});
  child.SetVerticalMargin(5);
  child.SetHorizontalAlignment(Alignment::Centre);
  child.SetVerticalAlignment(Alignment::End);
  EXPECT_EQ(child.bounds(), gfx::Rect::FromSize(35, 85, 50, 30));
  parent.SetSize(201, 50);
  parent.SetX(0);
  EXPECT_EQ(child.bounds(), gfx::Rect::FromSize(75, 35, 50, 30));

  View& fitted = AddView(Content(), {});
  fitted.fitting().SetFitToChildren(true);
  fitted.fitting().SetWidthFitMargins(1, 2);
  AddView(fitted, {0, 0, 500, 500}).SetVisible(false);
  fitted.SetOriginForChildren(&child);
  View& guest = AddView(fitted, {5, 5, 45, 25});
  EXPECT_EQ(fitted.bounds(), (gfx::Rect{0, 0, 48, 25}));
  EXPECT_EQ(guest.bounds().TopLeft(), (gfx::Point{80, 40}));
  guest.SetOriginView(&parent);
  EXPECT_EQ(guest.bounds().TopLeft(), (gfx::Point{5, 25}));

  View& popup = AddView(Content(), {1000, -7, 1010, 3});
  popup.SetKeepInsideClip(true);
  popup.SetWidth(100);
  EXPECT_EQ(popup.bounds(), (gfx::Rect{924, 0, 1024, 10}));
}

TEST_F(Views, ListenersAreDeferredAndMatchedByBits) {
  EventLog log;
  View& view = Content().CreateChild();
  for (const auto& [name, mask] : {std::pair{"x", ViewChange::X}, {"y", ViewChange::Y}}) {
    view.AddListener(MakeRef<UiObject>([&log, name = name] { log.Add(name); }), mask);
  }
  view.Raise();
  view.SetX(4);
  EXPECT_EQ(log.Take(), "");
  Draw();
  EXPECT_EQ(log.Take(), "x");
  view.LayoutChanged();
  Draw();
  EXPECT_EQ(log.Take(), "y");
}

TEST_F(Views, TheFocusSearchAndTheMarkFollowTheCurrentChild) {
  EventLog log;
  const auto add_item = [&](View& parent) {
    View& view = Create<Probe>(parent, "", log, gfx::Rect{}).view();
    view.focus().SetFocusable(true);
    view.focus().SetEnabled(true);
    return &view;
  };
  View& hidden = Content().CreateChild();
  add_item(hidden);
  hidden.SetVisible(false);
  View& list = Content().CreateChild();
  const std::array items{add_item(list), add_item(list), add_item(list)};
  EXPECT_EQ(View::FocusNext(&hidden), items[0]);
  EXPECT_EQ(View::FocusPrevious(&list), items[2]);

  Content().focus().SetMarkingOn(true);
  Content().focus().SetCurrentChild(&list);
  for (View* current : {items[0], items[1]}) {
    list.focus().SetCurrentChild(current);
    Content().UpdateMarking();
  }
  EXPECT_EQ(View::FocusNext(&hidden), items[1]);
  EXPECT_FALSE(items[0]->focus().IsMarked());
  EXPECT_TRUE(items[1]->focus().IsMarked());
}

}  // namespace
}  // namespace ui
