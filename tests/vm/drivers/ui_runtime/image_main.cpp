// Shows the UI runtime on real firmware. tests/vm/test_ui_runtime.py knows where everything is.

#include "platform/image_main.h"

#include "platform/debug_console.h"
#include "platform/protocols/pointer_device.h"
#include "platform/services.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/time/animation.h"

namespace {

constexpr TextView kLanguages[] = {u"English", u"Français", u"繁體中文", u"简体中文", u"日本語",
                                   u"Deutsch", u"Español",  u"Русский",  u"한국어"};

// Feeds the pointer device's position to the UI, and only when it differs from the last one read.
class Tablet : public ui::PointerSourcePort {
 public:
  Tablet() {
    // Takes the range from the screen, so device positions are screen pixels. The display has to
    // be attached before a Tablet is made.
    IgnoreStatus(device_.SetRange(&device_, 0, 0, ui::TheGraphicsScreen().width(),
                                  ui::TheGraphicsScreen().height()),
                 "a pointer that refuses keeps its last settings");
  }

  std::optional<ui::PointerState> ReadState() override {
    ui::PointerState state;
    IgnoreStatus(device_.GetPosition(&device_, &state.position.x, &state.position.y, nullptr),
                 "what is read stays as it was set before the call");
    // Stores the new position and compares the old one in a single step; an unmoved pointer yields
    // no state.
    if (std::exchange(last_, state.position) == state.position) return std::nullopt;
    return state;
  }

 private:
  PointerDeviceProtocol& device_ = *LocateProtocol<PointerDeviceProtocol>();
  gfx::Point last_;
};

ui::View& Place(ui::View& view, int x, int y, int width, int height) {
  view.SetPosition(x, y);
  view.SetSize(width, height);
  return view;
}

// Tries the modes in order from 0. The condition reads the width of the mode now set, so nothing
// changes when the display already has the design width.
void SelectDesignMode(efi::GraphicsOutputProtocol& display) {
  for (uint32_t mode = 0;
       display.Mode->Info->HorizontalResolution != ui::GraphicsScreen::kDesignWidth;) {
    IgnoreStatus(display.SetMode(&display, mode++),
                 "the test driver shows what it can; the journey judges the outcome");
  }
}

void AddLanguages(ui::View& page) {
  int y = 100;
  for (const TextView language : kLanguages) {
    ui::TextElement& text = ui::Create<ui::TextElement>(page);
    Place(text.view(), 100, y, 200, 40).looks().SetForegroundColour(gfx::kWhite);
    text.Style().size = 24;
    text.SetText(language);
    // Rows are as far apart as they are high: the first is at 100, the ninth at 100 + 8 * 40 =
    // 420.
    y += 40;
  }
}

}  // namespace

Status ImageMain(efi::Handle, efi::SystemTable*) {
  auto& display = *LocateProtocol<efi::GraphicsOutputProtocol>();
  // The mode is chosen before the screen is attached, and the desktop is created only after that.
  SelectDesignMode(display);
  ui::TheGraphicsScreen().Attach(display);
  RETURN_IF_ERROR(ui::CreateDesktop());
  ui::LoadUiFonts();
  Tablet tablet;
  // The tablet, like the animation below, is a local that the UI refers to. It stays valid because
  // the main loop runs inside this function.
  ConnectPort<ui::PointerSourcePort>(tablet);

  ui::View& page = ui::ActiveDesktop().ChildHost();
  page.looks().SetBackgroundColour(0xFF203040);
  AddLanguages(page);

  ui::View& picture = Place(page.CreateChild(), 600, 100, 64, 64);
  picture.looks().SetImageByFileName("file://picture.png");
  picture.looks().SetDrawImage(true);

  ui::View& runner = Place(page.CreateChild(), 0, 700, 40, 40);
  runner.looks().SetBackgroundColour(0xFF00C080);
  ui::Animation run(2000);
  run.ping_pong = true;
  // The runner is 40 wide, so at fraction 1 its right edge is at 984 + 40 = 1024; at 0.5 it starts
  // at 492.
  run.on_progress = [&](double fraction) { runner.SetX(static_cast<int>(fraction * 984)); };
  run.StartAnimation();

  // Both passes finish before the line is written, so whoever waits for that line finds a desktop
  // that has been through them.
  ui::RunOnePass();
  ui::RunOnePass();
  WriteDebugLine(u"desktop drawn");
  ui::RunSetupMainLoop();
  return Status::Success;
}
