#include "engine/boot/flow/flow_table.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/boot/post/graphics.h"
#include "engine/core/model/setup_data.h"
#include "engine/textui/images/blt_converters.h"
#include "platform/byte_reader.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/post_images.h"
#include "platform/services.h"
#include "platform/variables/page_variables.h"

namespace boot {
namespace {

struct PageSelector {
  uint16_t formset_class;
  uint16_t subclass;
  efi::FormId form_id;
};

constexpr PageSelector kMainPage = {1, 0, BootState::kMainFormId};
constexpr PageSelector kErrorPage = {0xF00C, 0, 1};
constexpr PageSelector kRecoveryPage = {0x40, 0, 1};
constexpr PageSelector kPasswordPage = {0x79, 0, 1};

struct FlowEntry {
  BootFlow condition;
  // Setup opens at this page, both at once and when the options are used up.
  const PageSelector* page = nullptr;
  // Answers Unsupported to keep the machine in setup, and NotStarted to skip the timeout.
  Status (*action)() = nullptr;
  // Withdraws any request for setup, and skips the timeout.
  bool boots_at_once = false;
  bool retries = false;
  bool boots_default_files = false;
};

Status StayInSetup() { return Status::Unsupported; }

Status OnSetupHotKey() {
  const InstalledPasswords passwords = GetPasswordsInstalled();
  const bool is_user = engine::TheEngineState().access_level() == engine::AccessLevel::User;
  if (passwords.user && (!passwords.administrator || is_user)) return Status::Success;
  engine::TheEngineState().EnterPhase(engine::BootPhase::BootMenu);
  TheBootState().RequestSetup();
  return Status::Success;
}

// However the option ends, the normal boot follows.
Status BootHotKeyOption() {
  if (TheBootState().hot_key_option)
    TryNextIfBootFails(LaunchBootOption(*TheBootState().hot_key_option));
  return Status::Success;
}

Status RunKeyHandlerAction() {
  return TheBootState().key_handler_action ? TheBootState().key_handler_action() : Status::Success;
}

Status SetFastBootFlow() {
  TheBootState().flow = BootFlow::FastBoot;
  return Status::Success;
}

// A BMP file that comes without a size has it in its header.
Bytes BmpFileAt(const void* file) {
  ByteReader header(BytesAt(file, sizeof(uint16_t) + sizeof(uint32_t)));
  if (header.U8() != 'B' || header.U8() != 'M') return {};
  return BytesAt(file, header.U32());
}

Status DrawPlatformImage() {
  auto* provider = LocateProtocol<PlatformImageProtocol>();
  if (!provider) return Status::NotFound;
  Position position;
  const void* file = nullptr;
  RETURN_IF_ERROR(provider->GetImage(provider, &position.x, &position.y, &file));
  if (const Result<textui::BltPicture> picture = textui::ConvertBmpToBlt(BmpFileAt(file))) {
    BltImage(picture->pixels, {picture->width, picture->height}, position);
  }
  return provider->Release(provider);
}

constexpr FlowEntry kFlowTable[] = {
    {.condition = BootFlow::BoardTool, .page = &kMainPage},
    {.condition = BootFlow::MainPage, .page = &kMainPage},
    {.condition = BootFlow::ErrorPage, .page = &kErrorPage, .action = StayInSetup},
    {.condition = BootFlow::RecoveryPage, .page = &kRecoveryPage},
    {.condition = BootFlow::PasswordPage, .page = &kPasswordPage},
    {.condition = BootFlow::FirmwareUi, .page = &kMainPage},
    {.condition = BootFlow::PlatformImage, .action = DrawPlatformImage},
    {.condition = BootFlow::HotKeyOption, .action = BootHotKeyOption},
    {.condition = BootFlow::BootMenu, .action = OnSetupHotKey},
    {.condition = BootFlow::KeyHandler, .action = RunKeyHandlerAction},
    {.condition = BootFlow::RetryForEver, .boots_at_once = true, .retries = true},
    {.condition = BootFlow::FastBoot,
     .action = SetFastBootFlow,
     .boots_at_once = true,
     .boots_default_files = true},
};

// A normal boot, like an unknown value, has an entry that asks for nothing.
FlowEntry CurrentEntry() {
  BootFlow flow = ReadVariable<BootFlow>(kTpmBootFlowVariable).value_or(BootFlow::Normal);
  if (flow == BootFlow::Normal) flow = StoredBootFlow();
  for (const FlowEntry& entry : kFlowTable) {
    if (entry.condition == flow) return entry;
  }
  return {flow};
}

void SelectBootFlowSetupPage(const PageSelector& wanted) {
  for (const engine::Page& page : engine::Model().pages()) {
    if (page.id.formset_class != wanted.formset_class || page.id.subclass != wanted.subclass ||
        page.form_id != wanted.form_id) {
      continue;
    }
    TheBootState().RequestSetup();
    TheBootState().start_page = page.index;
    TheBootState().start_form_id = page.form_id;
    return;
  }
}

}  // namespace

FlowVerdict RunBootFlowAction() {
  const FlowEntry entry = CurrentEntry();
  const Status status = entry.action ? entry.action() : Status::Success;
  if (entry.page) SelectBootFlowSetupPage(*entry.page);
  if (entry.boots_at_once) TheBootState().WithdrawSetupRequest();

  if (entry.boots_at_once || status == Status::NotStarted) return FlowVerdict::SkipTimeout;
  return status == Status::Unsupported ? FlowVerdict::StayInSetup : FlowVerdict::GoOn;
}

Fallback BootFlowFallbackBoot() {
  const FlowEntry entry = CurrentEntry();
  if (entry.page) SelectBootFlowSetupPage(*entry.page);
  if (entry.boots_default_files) {
    TryNextIfBootFails(BootFileFromFileSystems(kDefaultBootFile));
    NotifyProtocolListeners(boot_signal::kBeforeFallbackApplication);
    TryNextIfBootFails(BootFromFirmwareVolumeFile(page_variable::kFirmwareShell.guid));
  }
  return entry.page || entry.retries ? Fallback::TryAgain : Fallback::GiveUp;
}

}  // namespace boot
