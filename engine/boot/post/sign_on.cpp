#include "engine/boot/post/sign_on.h"

#include <vector>

#include "engine/boot/boot_state.h"
#include "engine/boot/options/key_options.h"
#include "engine/boot/passwords/password_record.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/logo.h"
#include "engine/boot/post/post_keys.h"
#include "engine/boot/post/progress_bar.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/strings/languages.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/post_text.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/efi/text_output.h"
#include "platform/event.h"
#include "platform/services.h"

namespace boot {
namespace {

using engine::BootPhase;

constexpr Guid kConsoleProtocols[] = {
    efi::GraphicsOutputProtocol::kGuid, ConsoleControlProtocol::kGuid,
    efi::SimpleTextInputProtocol::kGuid, efi::SimpleTextOutputProtocol::kGuid};

struct SignOn {
  std::vector<Event> notifications;
  bool done = false;
};

SignOn& SignOnSteps() { return Singleton<SignOn>(); }

void OnConsoleProtocol() {
  if (SignOnSteps().done || engine::TheEngineState().boot_phase() >= BootPhase::SetupEntered) {
    return;
  }
  for (const Guid& protocol : kConsoleProtocols) {
    if (!IsProtocolInstalled(protocol)) return;
  }
  if (FindDisplayHandle() && SystemTable().ConIn) ShowSignOn();
}

// Keys are read through the console input handle, but some boards have them on the output handle.
void FindKeyboard() {
  efi::SystemTable& system = SystemTable();
  if (HandleProtocol<KeyCodeInputProtocol>(system.ConsoleInHandle)) return;
  if (!HandleProtocol<KeyCodeInputProtocol>(system.ConsoleOutHandle)) return;
  system.ConsoleInHandle = system.ConsoleOutHandle;
  RefreshSystemTableCrc();
}

void FitTextScreenToConsole() {
  const std::optional<ConsoleSize> console = QueryConsoleSize();
  if (!console) return;
  if (TextScreenSize().Exceeds(*console)) {
    textui::PostText().NarrowTextScreen(console->columns);
    textui::TheTextScreen().SetSize(console->columns, console->rows);
  } else if (console->Exceeds(TextScreenSize()) && !TheBootState().quiet_boot) {
    ShowIfPossible(textui::SetBestTextMode());
  }
}

// The password and drive-security step of the sign-on.
bool RunBootPasswordHook() { return engine::Hooks().sign_on_password.RunOr(CheckPostPassword); }

void ShowQuietScreen() {
  engine::TheEngineState().EnterPhase(BootPhase::QuietPost);
  SetScreenMode(ScreenMode::Graphics);
  engine::Hooks().consoles_ready.RunOr(ShowPostLogoAndPrompt);
  LogoProgress().OnScreenReady();
}

}  // namespace

Status RegisterConsoleNotifications() {
  std::vector<Event> notifications;
  for (const Guid& protocol : kConsoleProtocols) {
    ASSIGN_OR_RETURN(Event event, Event::OnProtocol(protocol, OnConsoleProtocol));
    notifications.push_back(std::move(event));
  }
  SignOnSteps().notifications = std::move(notifications);
  SignOnSteps().notifications.back().Signal();
  return Status::Success;
}

void ShowSignOn() {
  if (std::exchange(SignOnSteps().done, true)) return;
  RememberedModes().Remember();
  FindKeyboard();
  engine::InitPlatformLanguage();
  TheBootState().quiet_boot = LogoMode() != BootLogoMode::Off;
  FitTextScreenToConsole();
  RunBootPasswordHook();

  if (TheBootState().quiet_boot && LocateGop()) {
    ShowQuietScreen();
  } else {
    EraseLogo();
    ShowBootLogo();
  }
  if (SystemTable().ConOut) engine::Hooks().after_sign_on.Run();
  StartPostKeyTimer();
  AfterSignOn();
}

void AfterSignOn() { EnumerateKeyOptions(); }

}  // namespace boot
