#include "engine/boot/launch/image_start.h"

#include <algorithm>

#include "engine/boot/health/driver_health.h"
#include "engine/boot/launch/boot_paths.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/passwords/drive_passwords.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/logo.h"
#include "engine/boot/post/logo_table.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/post_text.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/efi/block_io.h"
#include "platform/efi/file_system.h"
#include "platform/efi/loaded_image.h"
#include "platform/efi/text_output.h"
#include "platform/event.h"
#include "platform/formats/load_option.h"
#include "platform/protocols/boot_policy.h"
#include "platform/protocols/boot_signals.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "platform/status_code.h"
#include "strings/boot.h"
#include "strings/textui.h"

namespace boot {
namespace {

using engine::BootPhase;
using textui::TheTextScreen;

constexpr uint32_t kViolationBoxStyle = 5;

constexpr Guid kShellProtocol{"6302D008-7F9B-4F30-87AC-60C9FEF5DA4E"};
constexpr Guid kOldShellInterface{"47C7B223-C42A-11D2-8E57-00A0C969723B"};
constexpr size_t kShellTextMode = 3;

void ShowSecurityViolation() {
  ShowTextConsole();
  ShowIfPossible(textui::SetBestTextMode());
  EraseLogo();
  TheTextScreen().ClearTextScreen();
  const auto ok = static_cast<uint16_t>(strings::Ok);
  uint8_t choice = 0;
  IgnoreStatus(
      BootScreenServices().ShowCustomMessageBox(
          engine::GetText(strings::SecureBootViolationTitle).c_str(),
          engine::GetText(strings::SecureBootViolationText).c_str(), nullptr, kViolationBoxStyle,
          static_cast<uint8_t>(MessageBoxButtons::Custom), &ok, 1, nullptr, 0, &choice, nullptr),
      "the box only tells; there is nothing to choose");
}

// Tells the user when it was Secure Boot that refused an image.
void ShowBootFailure(Status status) {
  if (!IsSecureBootRefusal(status)) return;
  const auto phase = engine::TheEngineState().EnterPhaseFor(BootPhase::GraphicalSetup);
  ShowSecurityViolation();
}

Result<efi::Handle> LoadOrExplain(const DevicePath& path) {
  Result<efi::Handle> image = LoadBootImage(path);
  ShowBootFailure(image.status());
  return image;
}

efi::Handle FindVolume(const DevicePath& path) {
  if (const efi::Handle removable = FindRemovableFileSystem(path)) return removable;
  const auto volume = LocateDevicePath(efi::SimpleFileSystemProtocol::kGuid, path);
  return volume && volume->rest.empty() ? volume->handle : nullptr;
}

// A drive notices that its medium was changed only when it is read.
void TouchMedium(efi::Handle volume) {
  auto* disk = HandleProtocol<efi::BlockIoProtocol>(volume);
  if (!disk) return;
  if (Result<Buffer> block = Buffer::Allocate(disk->Media->BlockSize)) {
    IgnoreStatus(disk->ReadBlocks(disk, disk->Media->MediaId, 0, block->size(), block->data()),
                 "the read only makes the drive look at its medium; what it brings is not needed");
  }
}

Result<efi::Handle> LoadWithFallbacks(DevicePath path) {
  if (IsShortHardDrivePath(path)) {
    ASSIGN_OR_RETURN(path, FindBlockIoForPath(path));
  }
  if (path.empty()) return Status::NotFound;
  Result<efi::Handle> image = LoadOrExplain(path);
  if (!image && IsOk(CheckBootDeviceDriverHealth(path))) image = LoadOrExplain(path);
  if (image) return image;

  const efi::Handle volume = FindVolume(path);
  if (!volume) return Status::NotFound;
  ASSIGN_OR_RETURN(const DevicePath default_file, FilePathOn(volume, kDefaultBootFile));
  TouchMedium(volume);
  return LoadOrExplain(default_file);
}

// While it lives, a shell that starts gets a clean text screen in place of the logo.
class ShellWatch {
 public:
  ShellWatch() : current_(Watch(kShellProtocol)), old_(Watch(kOldShellInterface)) {}
  ShellWatch(const ShellWatch&) = delete;

 private:
  Event Watch(const Guid& protocol) {
    return Event::OnProtocol(protocol, [this] { OnShellStart(); }).value_or({});
  }

  void OnShellStart() {
    current_.Close();
    old_.Close();
    EraseLogo();
    efi::SimpleTextOutputProtocol* out = SystemTable().ConOut;
    if (!out) return;
    ShowIfPossible(out->ClearScreen(out));
    ShowIfPossible(out->EnableCursor(out, true));
    SetModeIfPossible(out->SetMode(out, kShellTextMode));
  }

  Event current_;
  Event old_;
};

// The modes first: a function of the hook may start a loader of its own.
void PrepareForImage() {
  RememberedModes().Restore();
  engine::Hooks().before_boot_image.Run();
  NotifyProtocolListeners(boot_signal::kBeforeImageStart);
}

void PrepareForLegacyBoot() {
  engine::Hooks().before_legacy_boot.Run();
  RemoveBootLogoTable();
}

Status StartImage(efi::Handle image, Bytes load_options) {
  ShowCursor(false);
  if (auto* loaded = HandleProtocol<efi::LoadedImageProtocol>(image)) {
    loaded->LoadOptions = load_options.empty() ? nullptr : load_options.data();
    loaded->LoadOptionsSize = load_options.size();
  }
  PrepareForImage();
  const ShellWatch shell_watch;
  return BootServices().StartImage(image, nullptr, nullptr);
}

void ResumePostText() {
  ClearConsole(textui::kWhite);
  textui::PostText().SetCursor(
      0, std::max(textui::PostText().cursor_row(), TheTextScreen().rows() - 1));
}

Status BootImage(const DevicePath& path, Bytes load_options, bool report) {
  const TplGuard application_level(efi::Tpl::Application);
  const Result<efi::Handle> image = LoadWithFallbacks(path);
  if (!image) {
    if (report) ReportError(boot_code::kLoadError);
    return image.status();
  }

  const Status status = StartImage(*image, load_options);
  engine::Hooks().after_boot_image.Run();
  NotifyProtocolListeners(boot_signal::kAfterImageReturn);
  EraseLogo();
  if (IsError(status)) {
    if (report) ReportError(boot_code::kStartError);
    ResumePostText();
  }
  return status;
}

Status BootLegacy(const DevicePath& path) {
  if (IsScreenInGraphicsMode()) {
    SetScreenMode(ScreenMode::Text);
    InvalidateBootLogoTable();
  }
  PrepareForLegacyBoot();
  auto* bios = LocateLegacyBios();
  const Status status = bios ? bios->LegacyBoot(bios, path.get(), 0, nullptr) : Status::NotFound;
  if (status == Status::SecurityViolation) ShowSecurityViolation();
  engine::Hooks().after_legacy_boot.Run();
  NotifyProtocolListeners(boot_signal::kAfterImageReturn);
  return status;
}

Status BootFast(const DevicePath& path) {
  std::optional<ShellWatch> shell_watch;
  if (LoadOption::IsLegacyPath(path)) {
    PrepareForLegacyBoot();
  } else {
    PrepareForImage();
    shell_watch.emplace();
  }
  const auto* fast_boot = LocateProtocol<FastBootProtocol>();
  const Status status = fast_boot ? fast_boot->Launch() : Status::Unsupported;
  NotifyProtocolListeners(boot_signal::kAfterImageReturn);
  return status;
}

}  // namespace

Status LoadAndStartBootImage(const DevicePath& path, Bytes load_options, LaunchKind kind) {
  const auto phase = engine::TheEngineState().EnterPhaseFor(BootPhase::Booting);
  RETURN_IF_ERROR(SignalEventGroup(efi::kReadyToBootGroup));
  ReportProgress(boot_code::kLaunch);
  RunHddSecurityBootStep();
  if (kind == LaunchKind::FastBoot) return BootFast(path);

  TheTextScreen().SetSize(textui::kMaxColumns, textui::kMaxRows);
  if (LoadOption::IsLegacyPath(path)) return BootLegacy(path);
  return BootImage(path, load_options, kind == LaunchKind::Option);
}

}  // namespace boot
