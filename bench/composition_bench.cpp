// What drawing costs on a page like the advanced frame. The counter "frames" gives the time in
// plain copies of a 1024 x 768 frame; the targets are 8 for the whole screen, 1 for the highlight
// and 0.1 for the pointer.

#include <benchmark/benchmark.h>

#include "bench/frame_meter.h"
#include "board/images/image_resource.h"
#include "tests/host/fake/machine.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/runtime/loop/ui_loop.h"

namespace ui {
namespace {

constexpr int kWidth = GraphicsScreen::kDesignWidth;
constexpr int kHeight = GraphicsScreen::kDesignHeight;
constexpr int kRows = 16;
constexpr int kSmallLabels = 30;
constexpr gfx::Colour kRowColour = 0x30FFFFFF;
constexpr gfx::Colour kHighlightColour = 0x90F2B700;

class Page : private PointerSourcePort {
 public:
  Page() {
    machine_.flash().AddBuiltSections();
    machine_.display().SetModes({{kWidth, kHeight}}, 0);
    IgnoreStatus(board::InstallImageResource(), "only the time is measured");
    meter_.AttachDisplay();
    IgnoreStatus(CreateDesktop(), "only the time is measured");
    LoadUiFonts();
    ConnectPort<PointerSourcePort>(*this);

    View& page = AddBackground();
    for (int i = 0; i < kRows; ++i) {
      View& row = Place(page.CreateChild(), 20, 130 + i * 36, 740, 34);
      row.looks().SetBackgroundColour(kRowColour);
      AddLabel(row, {10, 0}, 400, 18, u"Processor Core Voltage Offset");
      AddLabel(row, {500, 0}, 200, 18, u"Automatic");
      rows_.push_back(&row);
    }
    for (int i = 0; i < kSmallLabels; ++i) {
      AddLabel(page, {790 + i % 2 * 110, 130 + i / 2 * 36}, 100, 12, u"3600 MHz");
    }
    RunOnePass();
  }

  void MoveHighlight() {
    rows_[step_++ % kRows]->looks().SetBackgroundColour(kRowColour);
    rows_[step_ % kRows]->looks().SetBackgroundColour(kHighlightColour);
  }
  void MovePointer() { report_ = {.position = {step_ * 7 % 700, 130 + step_ * 3 % 500}}, ++step_; }

  // Times `change` with the loop pass that draws it.
  void Measure(benchmark::State& state, const std::function<void()>& change) {
    meter_.Measure(state, [&] { change(), RunOnePass(); });
  }

 private:
  static View& Place(View& view, int x, int y, int width, int height) {
    view.SetPosition(x, y);
    view.SetSize(width, height);
    return view;
  }

  static View& AddBackground() {
    const Ref<gfx::Bitmap> picture = gfx::Bitmap::Create(kWidth, kHeight);
    gfx::Pixel colour = 0;
    for (gfx::Pixel& pixel : picture->Pixels()) pixel = ++colour | gfx::kBlack;
    picture->PremultiplyPixels();
    View& page = Place(ActiveDesktop().ChildHost().CreateChild(), 0, 0, kWidth, kHeight);
    page.looks().SetImage(picture);
    page.looks().SetDrawImage(true);
    return page;
  }

  static void AddLabel(View& parent, gfx::Point at, int width, int size, TextView text) {
    TextElement& label = Create<TextElement>(parent);
    Place(label.view(), at.x, at.y, width, 34).looks().SetForegroundColour(gfx::kWhite);
    label.Style().size = size;
    label.SetText(text);
  }

  std::optional<PointerState> ReadState() override { return std::exchange(report_, std::nullopt); }

  bench::FrameMeter meter_;
  fake::Machine machine_;
  std::vector<View*> rows_;
  std::optional<PointerState> report_;
  int step_ = 0;
};

void RecomposeWholeScreen(benchmark::State& state) {
  Page().Measure(state, [] { Windows().InvalidateScreen(); });
}

void MoveHighlightOneRow(benchmark::State& state) {
  Page page;
  page.Measure(state, [&] { page.MoveHighlight(); });
}

void MovePointer(benchmark::State& state) {
  Page page;
  page.Measure(state, [&] { page.MovePointer(); });
}

void IdlePass(benchmark::State& state) {
  Page().Measure(state, [] {});
}

BENCHMARK(RecomposeWholeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(MoveHighlightOneRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovePointer)->Unit(benchmark::kMicrosecond)->Iterations(100'000);
BENCHMARK(IdlePass)->Unit(benchmark::kMicrosecond)->Iterations(100'000);

}  // namespace
}  // namespace ui
