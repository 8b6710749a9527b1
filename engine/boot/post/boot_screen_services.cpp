#include "engine/boot/post/boot_screen_services.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/boot_flow.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/logo.h"
#include "engine/boot/post/logo_table.h"
#include "engine/boot/post/progress_bar.h"
#include "engine/boot/post/setup_launcher.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/text_metrics.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/dialogs/post_menu.h"
#include "engine/textui/dialogs/progress_box.h"
#include "engine/textui/dialogs/selection_popup.h"
#include "engine/textui/screen/post_text.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/services.h"

namespace boot {
namespace {

using engine::BootPhase;

constexpr size_t kMessageAtCursor = 1;

bool HasConsole() { return SystemTable().ConOut; }

template <typename T>
void Answer(T* out, const T& value) {
  if (out) *out = value;
}

Status EFIAPI RunBootFlowService() { return RunBootFlow(); }

Status PrintMessage(const char16_t* message, bool windowed) {
  if (!TheBootState().services_available) return Status::Unsupported;
  if (!HasConsole()) return Status::NotReady;
  textui::PostText().PrintPostText(TextAt(message), windowed);
  return Status::Success;
}

Status EFIAPI ShowBootMessage(const char16_t* message) { return PrintMessage(message, true); }

Status EFIAPI ShowBootMessageEx(const char16_t* message, size_t mode) {
  return mode == kMessageAtCursor ? PrintMessage(message, false) : Status::Unsupported;
}

Status EFIAPI DrawQuietMessage(const char16_t* text, size_t x, size_t y, Placement placement,
                               uint32_t foreground, uint32_t background) {
  if (!HasConsole()) return Status::NotReady;
  if (!LocateGop() || !TheBootState().quiet_boot) return Status::Unsupported;
  if (TextAt(text).empty()) return Status::Success;
  ASSIGN_OR_RETURN(const engine::RenderedText image,
                   engine::RenderStringToImage(text, foreground, background));
  BltImage(ElementBytes(image.pixels), {image.width, image.height}, {placement, x, y});
  return Status::Success;
}

Status EFIAPI ShowPostMessageBox(const char16_t* title, const char16_t* message, uint8_t type,
                                 uint8_t* choice) {
  if (!HasConsole()) return Status::NotReady;
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->ShowPostMessageBox(title, message, type, choice);
  }
  // The text screen can put back its cells, but not the small logo.
  const Result<uint8_t> answer = [&] {
    const ConsoleBoxScreen screen(engine::TheEngineState().boot_phase() == BootPhase::TextPost);
    return textui::ShowChoiceBox(TextAt(title), TextAt(message), MessageBoxType::FromByte(type));
  }();
  if (answer) Answer(choice, *answer);
  return answer.status();
}

Status EFIAPI SwitchToPostTextScreen() {
  if (!TheBootState().services_available || !TheBootState().quiet_boot || !LocateGop())
    return Status::Unsupported;
  TheBootState().quiet_boot = false;
  EraseLogo();
  ShowBootLogo();
  return Status::Success;
}

Status EFIAPI SetPostCursor(size_t column, size_t row) {
  if (!TextScreenSize().Exceeds({column, row})) return Status::Unsupported;
  textui::PostText().SetCursor(column, row);
  return Status::Success;
}

Status EFIAPI GetPostCursor(size_t* column, size_t* row) {
  if (!column || !row) return Status::InvalidParameter;
  *column = std::min(textui::PostText().cursor_column(), textui::TheTextScreen().columns() - 1);
  *row = std::min(textui::PostText().cursor_row(), textui::TheTextScreen().rows() - 1);
  return Status::Success;
}

Status EFIAPI StartProgressBar(size_t x, size_t y, size_t width, size_t height, size_t steps) {
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->StartProgressBar(x, y, width, height, steps);
  }
  return LogoProgress().Start({x, y, width, height}, steps);
}

Status EFIAPI StepProgressBar() {
  if (auto* launcher = InitSetupLauncher()) return launcher->StepProgressBar();
  return LogoProgress().Step();
}

uint32_t EFIAPI GetBootPhase() {
  return static_cast<uint32_t>(engine::TheEngineState().boot_phase());
}

Status EFIAPI ShowTimedInfoBox(const char16_t* title, const char16_t* message, size_t seconds,
                               efi::Event* timer) {
  if (!HasConsole()) return Status::NotReady;
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->ShowTimedInfoBox(title, message, seconds, timer);
  }
  RememberedModes().RestoreDisplay();
  ASSIGN_OR_RETURN(const efi::Event event,
                   textui::RunTimedInfoBox(TextAt(title), TextAt(message), seconds));
  Answer(timer, event);
  return Status::Success;
}

Status EFIAPI SetPostAttribute(uint8_t attribute) {
  textui::PostText().set_attribute(attribute);
  return Status::Success;
}

Status EFIAPI GetPostAttribute(uint8_t* attribute) {
  Answer(attribute, textui::PostText().attribute());
  return Status::Success;
}

Status EFIAPI ShowSelectionPopup(efi::HiiHandle package, uint16_t title_id, uint16_t help_id,
                                 SelectionListItem* items, uint16_t count, uint16_t* selection) {
  if (!HasConsole() || engine::TheEngineState().boot_phase() < BootPhase::BootFlow)
    return Status::NotReady;
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->ShowSelectionPopup(package, title_id, help_id, items, count, selection);
  }
  if (!items || !selection) return Status::InvalidParameter;
  const ConsoleBoxScreen screen;
  return textui::RunSelectionPopup(package, title_id, help_id, {items, count}, *selection);
}

Status EFIAPI ShowCustomMessageBox(const char16_t* title, const char16_t* message,
                                   const char16_t* legend, uint32_t style, uint8_t type,
                                   const uint16_t* button_ids, uint16_t button_count,
                                   const KeyEntry* keys, uint16_t key_count, uint8_t* choice,
                                   KeyEntry* pressed_key) {
  if (!HasConsole()) return Status::NotReady;
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->ShowCustomMessageBox(title, message, legend, style, type, button_ids,
                                          button_count, keys, key_count, choice, pressed_key);
  }
  if (!title || !message || (button_count && !button_ids) || (key_count && !keys)) {
    return Status::InvalidParameter;
  }
  const textui::MessageBoxRequest request = {.title = title,
                                             .message = message,
                                             .hint = TextAt(legend),
                                             .style = style,
                                             .type = MessageBoxType::FromByte(type),
                                             .button_ids = {button_ids, button_count},
                                             .closing_keys = {keys, key_count}};
  const ConsoleBoxScreen screen;
  ASSIGN_OR_RETURN(const textui::MessageBoxAnswer answer, textui::RunMessageBox(request));
  if (answer.choice) Answer(choice, *answer.choice);
  if (answer.closing_key) Answer(pressed_key, *answer.closing_key);
  return Status::Success;
}

Status EFIAPI ShowProgressBox(ProgressBoxAction action, const char16_t* title,
                              const char16_t* message, const char16_t* legend, size_t percent,
                              void** box, KeyEntry* pressed_key) {
  if (!HasConsole()) return Status::NotReady;
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->ShowProgressBox(action, title, message, legend, percent, box, pressed_key);
  }
  // The box stays up between the calls, so nothing is put back after it.
  if (action != ProgressBoxAction::Close) RememberedModes().RestoreDisplay();
  return textui::RunProgressBox(action, title, message, legend, percent, box, pressed_key);
}

Status EFIAPI ShowPostMenu(efi::HiiHandle package, uint16_t title_id, const PostMenuItem* items,
                           uint16_t count, PostMenuFilter filter) {
  if (!HasConsole()) return Status::NotReady;
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->ShowPostMenu(package, title_id, items, count, filter);
  }
  if (!items) return Status::InvalidParameter;
  const ConsoleBoxScreen screen;
  return textui::RunPostMenu(package, title_id, {items, count}, filter);
}

Status EFIAPI RefreshBootLogoTable() {
  InvalidateBootLogoTable();
  return Status::Success;
}

struct PublishedServices {
  BootScreenServicesProtocol table = {
      RunBootFlowService, ShowBootMessage,    ShowBootMessageEx,
      DrawQuietMessage,   ShowPostMessageBox, SwitchToPostTextScreen,
      SetPostCursor,      GetPostCursor,      StartProgressBar,
      StepProgressBar,    GetBootPhase,       ShowTimedInfoBox,
      SetPostAttribute,   ShowSelectionPopup, ShowCustomMessageBox,
      ShowProgressBox,    GetPostAttribute,   ShowPostMenu};
};

}  // namespace

BootScreenServicesProtocol& BootScreenServices() { return Singleton<PublishedServices>().table; }

Status InstallBootScreenServices(efi::Handle* handle) {
  return InstallProtocol(*handle, BootScreenServices());
}

void UninstallBootScreenServices(efi::Handle handle) {
  ReleaseQuietly(UninstallProtocol(handle, textui::TheTextScreen().size_interface()));
  ReleaseQuietly(UninstallProtocol(handle, BootScreenServices()));
}

Status InstallScreenSize(efi::Handle handle) {
  ScreenSizeProtocol& size = textui::TheTextScreen().size_interface();
  size.RefreshBootLogoTable = RefreshBootLogoTable;
  return InstallProtocol(handle, size);
}

}  // namespace boot
