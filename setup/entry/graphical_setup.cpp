/*
 * Brings up the graphical setup, runs it until its loop ends, takes it down again and passes the
 * engine's requests on to the screens. RunSetupLoop goes through StartGraphicalSetup, which
 * prepares display, pointer and images, to RunGraphicalSetup, which builds the desktop, picks the
 * first screen and runs the loop. Requests that open a dialog or act on a page are dropped while
 * no screen is up. A reset requested in the meantime is carried out after the screens have been
 * released.
 */
#include "setup/entry/graphical_setup.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/boot_menu.h"
#include "engine/boot/post/graphics.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/values/page_values.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/version_banner.h"
#include "platform/hardware.h"
#include "platform/protocols/image_resource.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "platform/variables.h"
#include "platform/variables/tool_requests.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/entry/hand_off.h"
#include "setup/entry/service_takeover.h"
#include "setup/entry/setup_ui.h"
#include "setup/frame/advanced_frame.h"
#include "setup/keyboard/soft_keyboard_host.h"
#include "setup/model/special_actions.h"
#include "setup/popups/common_popups.h"
#include "setup/popups/exit_actions.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "setup/screens/tool_pages_port.h"
#include "strings/engine.h"
#include "strings/textui.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/text/ui_fonts.h"

namespace setup {
namespace {

using engine::BootPhase;

// Lies behind the boot menu, and wherever no other screen is up.
class EmptyScreen : public Screen {
 public:
  EmptyScreen() : Screen(Kind::Main, {}) {}

 private:
  // There is nothing beneath this screen to go back to, so it stays up.
  void OnBack() override {}
};

// The setup request is withdrawn while the popup and the chosen boot have their turn, and made
// again at the end, because setup follows whatever came of them.
void ShowBbsPopupGraphical() {
  boot::TheBootState().WithdrawSetupRequest();
  if (!IsError(boot::InitBbsPopup()))
    IgnoreStatus(boot::ShowBootListPopup(), "a popup that cannot open leaves setup as it was");
  // A hook may take the place of the normal boot. Success is returned either way, as the outcome
  // is read from ChosenEntryStatus afterwards.
  IgnoreStatus(BootFromSetup([] {
                 engine::Hooks().boot_popup_choice.RunOr(boot::BootSelectedBbsItem);
                 return Status::Success;
               }),
               "a boot that fails returns to setup");
  // The other devices have been tried since, but the user chose this one, and setup follows.
  TellIfNotStarted(boot::ChosenEntryStatus());
  boot::TheBootState().RequestSetup();
}

Status ShowStartScreen() {
  // An update boot opens the utility without entering the setup pages at all, whereas the variable
  // below opens it after they have been entered.
  if (IsUpdateBoot()) {
    ToolPages().OpenUpdateUtility();
    return Status::Success;
  }
  RETURN_IF_ERROR(EnterSetupUi());
  if (ReadVariable<uint8_t>(kEnterYvUpdate).value_or(0) == 1) ToolPages().OpenUpdateUtility();
  return Status::Success;
}

Status RunGraphicalSetup() {
  ui::LoadUiFonts();
  // Set up before the first step that can return early, so a failure further down cleans up too.
  // The screens go before the desktop, and the fonts last. The takeover is declared later and
  // therefore ends first, while the desktop still exists.
  const ScopeGuard release([] {
    SoftKeyboard().Release();
    Screens().DestroyAll();
    ui::DestroyDesktop();
    ui::ReleaseUiFonts();
  });
  RETURN_IF_ERROR(ui::CreateDesktop());
  const ServiceTakeover takeover;

  Open<EmptyScreen>();
  // The phase has to be looked at before it is overwritten below, since it tells whether the boot
  // menu was asked for.
  if (engine::TheEngineState().boot_phase() == BootPhase::BootMenu) ShowBbsPopupGraphical();
  engine::TheEngineState().EnterPhase(BootPhase::GraphicalSetup);
  RETURN_IF_ERROR(ShowStartScreen());
  ui::RunSetupMainLoop();
  return Status::Success;
}

// A full reset, which also cycles the power, when the chipset has been set up for one.
void ResetMachine() {
  constexpr uint16_t kResetControlPort = 0xCF9;
  constexpr uint8_t kFullResetBit = 0x08;
  constexpr uint8_t kDoFullReset = 0x0E;

  engine::Hooks().before_setup_reset.Run();
  // Bit 3 already set means that the chipset is prepared for a full reset. Writing 0x0E sets bits
  // 1, 2 and 3, and bit 2 triggers the reset. Otherwise the cold reset below does the work.
  if (Hardware::In8(kResetControlPort) & kFullResetBit) {
    Hardware::Out8(kResetControlPort, kDoFullReset);
  }
  ResetSystem(efi::ResetType::Cold);
}

Status StartGraphicalSetup() {
  auto* display = LocateProtocol<efi::GraphicsOutputProtocol>();
  if (!display) return Status::NotFound;
  boot::SetGraphicsMode1024();
  // Comes after the mode change and before the pointer is opened, because Open takes the pointer's
  // range from the size of this screen.
  ui::TheGraphicsScreen().Attach(*display);
  auto* pointer_device = LocateProtocol<PointerDeviceProtocol>();
  if (!pointer_device) return Status::NotFound;

  TheFilteredPointer().Open(*pointer_device);
  const ScopeGuard close_pointer([] { TheFilteredPointer().Close(); });
  const auto* images = LocateProtocol<ImageResourceProtocol>();
  if (images)
    IgnoreStatus(images->OpenImageFile(&ui::kUiImageFile),
                 "without the file the screens draw with the built-in images");
  // The status is kept and returned at the end, so that the image file is closed and the screen
  // cleared after a failure as well.
  const Status status = RunGraphicalSetup();
  if (images) ReleaseQuietly(images->CloseImageFile(&ui::kUiImageFile));
  textui::ClearGraphicsScreen();
  ReleaseSetupUi();
  // Comes after the clean-up, because nothing behind a successful reset is run.
  if (engine::TheEngineState().ResetRequested()) ResetMachine();
  return status;
}

// Runs the operation on the page that is open. If it fails, the user sees an error and stays on
// the page, even when then_leave is set.
void ApplyToCurrentPage(Status (*operation)(size_t page), bool then_leave) {
  const engine::PageIndex page = Frame().current_page();
  if (IsError(operation(page))) return ShowError(strings::SaveFailedMessage);
  if (then_leave) Frame().LeaveSubPageSoon(page);
}

bool IsRunning() { return Screens().TopScreen() != nullptr; }

}  // namespace

Status GraphicalSetup::RunSetupLoop() {
  // Held in a named variable so that it lasts until setup has been taken down, not just for this
  // statement.
  const auto in_setup = engine::TheEngineState().EnterSetupLoop();
  textui::UpdateVersionStrings();
  return StartGraphicalSetup();
}

Status GraphicalSetup::HandleBrowserActionRequest(efi::BrowserActionRequest request) {
  using Request = efi::BrowserActionRequest;
  // With no screen to show a question on, the request is dropped and still counts as handled.
  if (!IsRunning()) return Status::Success;
  // Reset, Submit and Exit concern setup as a whole and go through ConfirmAction. The form
  // requests act on the current page at once, and their Exit variants then leave it:
  // FormSubmitExit saves and leaves, FormApply saves and stays.
  switch (request) {
    case Request::Reset:
      ConfirmAction(ExitItem::DiscardAndReset);
      break;
    case Request::Submit:
      ConfirmAction(ExitItem::SaveAndExit);
      break;
    case Request::Exit:
      ConfirmAction(ExitItem::DiscardAndExit);
      break;
    case Request::FormSubmitExit:
    case Request::FormApply:
      ApplyToCurrentPage(engine::SavePageValues, request == Request::FormSubmitExit);
      break;
    case Request::FormDiscardExit:
    case Request::FormDiscard:
      // The request comes in the middle of a callback, whose value must not be written back.
      engine::TheEngineState().MarkValuesReloaded();
      ApplyToCurrentPage(engine::ReloadPageValues, request == Request::FormDiscardExit);
      break;
    default:
      break;
  }
  return Status::Success;
}

void GraphicalSetup::RunExitAction(uint16_t item) {
  // The number is cast as it stands, so it has to be the value of an ExitItem.
  if (IsRunning()) ConfirmAction(static_cast<ExitItem>(item));
}

void GraphicalSetup::ShowEditBox(efi::HiiHandle handle, StringId title, StringId prompt,
                                 std::span<char16_t> text) {
  // The qualifier is needed, because the plain name would find this method and call it again
  // without end.
  if (IsRunning()) setup::ShowEditBox(handle, title, prompt, text);
}

void GraphicalSetup::OnPagesChanged(const engine::PageChanges& changes) {
  if (AdvancedFrame* frame = Screens().FindShared<AdvancedFrame>()) frame->OnPagesChanged(changes);
}

void GraphicalSetup::OnControlRefreshed(const engine::Control& control) {
  // Does not depend on the advanced frame, so it also runs when there is none.
  FollowStoreAfterRefresh(control);
  if (AdvancedFrame* frame = Screens().FindShared<AdvancedFrame>())
    frame->OnControlRefreshed(control);
}

}  // namespace setup
