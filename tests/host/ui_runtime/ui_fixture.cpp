#include "tests/host/ui_runtime/ui_fixture.h"

#include "board/images/image_resource.h"
#include "engine/core/engine_state.h"
#include "platform/services.h"
#include "tests/host/fake/hii_database.h"
#include "tests/host/fake/project_files.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/time/animation.h"
#include "ui/runtime/time/clock.h"

namespace ui {
namespace {

constexpr int kMostPassesToDraw = 8;
constexpr uint32_t kFrameMilliseconds = 10;
constexpr uint32_t kLongestAnimation = 2000;

// One pass per frame, so that a second of virtual time costs a hundred repaints at most.
void RunFrame() {
  IgnoreStatus(BootServices().Stall(kFrameMilliseconds * 1000),
               "the test judges the step by what follows");
  RunOnePass();
}

}  // namespace

Ref<gfx::Bitmap> CaptureDisplay() {
  const fake::Display& display = fake::Display::Get();
  Ref<gfx::Bitmap> picture = gfx::Bitmap::Create(display.width(), display.height());
  const efi::BltPixel* source = display.pixels().data();
  gfx::Pixel* pixels = picture->Row(0);
  for (size_t i = 0, count = display.pixels().size(); i < count; ++i) {
    pixels[i] = source[i] | gfx::kBlack;
  }
  return picture;
}

UiFixture::UiFixture() {
  machine.flash().AddBuiltSections();
  // Some items show texts of the driver's own package, such as the labels of a switch.
  engine::TheEngineState().KeepOwnStrings(fake::RegisterPackageList(
      Guid{}, fake::ReadHostFile(fake::BuildPath("generated/strings.hii"))));
  machine.display().SetModes({{GraphicsScreen::kDesignWidth, GraphicsScreen::kDesignHeight}}, 0);
  EXPECT_EQ(board::InstallImageResource(), Status::Success);
  TheGraphicsScreen().Attach(*LocateProtocol<efi::GraphicsOutputProtocol>());
  EXPECT_EQ(CreateDesktop(), Status::Success);
  LoadUiFonts();
  ConnectPort<PointerSourcePort>(*this);
}

View& UiFixture::AddView(View& parent, const gfx::Rect& place, gfx::Colour background) {
  View& view = parent.CreateChild();
  view.SetPosition(place.left, place.top);
  view.SetSize(place.Width(), place.Height());
  if (background != gfx::kTransparent) view.looks().SetBackgroundColour(background);
  return view;
}

void UiFixture::Draw() {
  for (int pass = 0; pass < kMostPassesToDraw; ++pass) {
    RunOnePass();
    if (!Windows().HasPendingWork()) return;
  }
}

void UiFixture::Settle() {
  const uint64_t limit = NowMilliseconds() + kLongestAnimation;
  Draw();
  while (Animations().IsFramePending() && NowMilliseconds() < limit) RunFrame();
  Draw();
}

void UiFixture::RunFor(uint32_t milliseconds) {
  const uint64_t end = NowMilliseconds() + milliseconds;
  while (NowMilliseconds() < end) RunFrame();
  Draw();
}

void UiFixture::PressOne(Key key) {
  machine.keyboard().Push(key);
  Draw();
}

void UiFixture::Type(TextView text) {
  for (const char16_t character : text) PressOne(character);
}

std::optional<PointerState> UiFixture::ReadState() {
  if (reports_.empty()) return std::nullopt;
  const PointerState state = reports_.front();
  reports_.pop_front();
  return state;
}

void UiFixture::Report(const PointerState& state) {
  reports_.push_back(state);
  Draw();
}

void UiFixture::MovePointer(gfx::Point point) {
  pointer_.position = point;
  Report(pointer_);
}

void UiFixture::HoldButton(Button button) {
  pointer_.left = button == Button::Left;
  pointer_.right = button == Button::Right;
  pointer_.third = button == Button::Middle;
  Report(pointer_);
}

void UiFixture::Click(gfx::Point point, Button button) {
  MovePointer(point);
  HoldButton(button);
  HoldButton(Button::None);
}

void UiFixture::Click(const View& view, Button button) { Click(view.bounds().Centre(), button); }

void UiFixture::ClickText(TextView text) {
  Draw();
  const std::optional<VisibleText> shown = FindText(text);
  ASSERT_TRUE(shown) << Narrow(text) << " is not on the screen";
  Click(shown->bounds.Centre());
}

void UiFixture::Drag(gfx::Point from, gfx::Point to, int steps) {
  MovePointer(from);
  HoldButton(Button::Left);
  for (int step = 1; step <= steps; ++step) {
    MovePointer({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
  }
  HoldButton(Button::None);
}

void UiFixture::TurnWheel(int steps_up) {
  for (int step = 0; step < std::abs(steps_up); ++step) {
    Report({.position = pointer_.position, .wheel_up = steps_up > 0, .wheel_down = steps_up < 0});
  }
}

Ref<gfx::Bitmap> UiFixture::Screenshot() {
  Draw();
  return CaptureDisplay();
}

gfx::Colour UiFixture::PixelAt(gfx::Point point) {
  Draw();
  return machine.display().Pixel(point.x, point.y) | gfx::kBlack;
}

}  // namespace ui
