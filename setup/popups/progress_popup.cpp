#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "platform/protocols/pointer_device.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "setup/popups/common_popups.h"
#include "setup/screens/popup.h"
#include "setup/theme.h"
#include "strings/popups.h"
#include "ui/runtime/display/window_manager.h"
#include "ui/runtime/loop/ui_loop.h"

namespace setup {
namespace {

constexpr size_t kComplete = 100;
constexpr size_t kMostDots = 3;

enum class PointerReports : uint32_t { Off = 0, On = 2 };

enum Key : NodeKey { kMessage = 1, kPercentage, kBar };

constexpr int kBodyHeight = 112;
constexpr LayoutRow kLayout[] = {
    {kMessage, kRoot, theme::kParagraph, {0, 0, Popup::kBodyWidth, 66}},
    {kPercentage, kRoot, theme::kFigure, {0, 72, Popup::kBodyWidth, 24}},
    {kBar, kRoot, theme::kProgressBar, {0, 102, Popup::kBodyWidth}},
};

void ShowPointer(bool shown) {
  if (ui::View* cursor = ui::Windows().cursor_view()) cursor->SetVisible(shown);
  if (auto* device = LocateProtocol<PointerDeviceProtocol>()) {
    const PointerReports mode = shown ? PointerReports::On : PointerReports::Off;
    KeepPointerSettingsIfRefused(device->SetReportMode(device, static_cast<uint32_t>(mode)));
  }
}

class ProgressPopup : public Popup {
 public:
  ProgressPopup() : Popup(kBodyWidth, kBodyHeight, kLayout) {
    Node(kBar).SetFormat(ui::NumberFormat{{.minimum = 0, .maximum = kComplete}});
  }

  // An empty text leaves the one that is shown.
  void Update(TextView heading, TextView message, size_t percent) {
    if (!heading.empty()) title().SetValue(Text(heading));
    if (!message.empty()) Node(kMessage).SetValue(Text(message));
    Node(kBar).SetValue(std::min(percent, kComplete));
  }

  // The work is not done until the popup closes, so the figure stops short and dots show life.
  void ShowPercentage(size_t percent) {
    Text text = engine::GetText(strings::ProgressLabel) +
                FormatWideString(u"%d%%", std::min(percent, kComplete - 1));
    if (percent >= kComplete) {
      text.append(dots_, u'.');
      dots_ = (dots_ + 1) % (kMostDots + 1);
    }
    Node(kPercentage).SetValue(std::move(text));
  }

 private:
  void OnShow() override { ShowPointer(false); }
  void OnHide() override { ShowPointer(true); }
  void OnBack() override {}

  size_t dots_ = 0;
};

// The popup that is open, if any: the screen stack owns it.
Weak<ProgressPopup>& OpenPopup() { return Singleton<Weak<ProgressPopup>>(); }

void CloseProgress() {
  if (const Ref<ProgressPopup> popup{OpenPopup().get()}) popup->Close();
  OpenPopup() = nullptr;
}

void ShowProgress(TextView title, TextView message, size_t percent, bool with_figure) {
  const Ref<ProgressPopup> popup =
      OpenPopup() ? Ref<ProgressPopup>(OpenPopup().get()) : MakeRef<ProgressPopup>();
  OpenPopup() = popup;
  popup->Update(title, message, percent);
  if (with_figure) popup->ShowPercentage(percent);
  popup->Show();
}

}  // namespace

void PaintProgressPopup(TextView title, TextView message, size_t percent) {
  ShowProgress(title, message, percent, true);
  ui::RepaintOnly();
}

Status RunProgressPopup(ProgressBoxAction action, TextView title, TextView message, size_t percent,
                        void** box) {
  if (!SystemTable().ConOut) return Status::NotReady;
  switch (action) {
    case ProgressBoxAction::Create:
      CloseProgress();
      ShowProgress(title, message, percent, false);
      ui::RunOnePass();
      break;
    case ProgressBoxAction::Update:
      if (!box) return Status::Unsupported;
      ShowProgress(title, message, percent, true);
      ui::RunOnePass();
      break;
    case ProgressBoxAction::Close:
      CloseProgress();
      break;
  }
  return Status::Success;
}

}  // namespace setup
