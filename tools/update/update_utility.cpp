#include "tools/update/update_utility.h"

#include "art/files.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/event.h"
#include "platform/format.h"
#include "platform/protocols/console_control.h"
#include "platform/services.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/tool_requests.h"
#include "setup/entry/hand_off.h"
#include "setup/entry/setup_ui.h"
#include "setup/popups/message_box.h"
#include "setup/screens/popup.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/files.h"
#include "tools/update/choice_tiles.h"
#include "tools/update/flash_driver.h"
#include "ui/runtime/loop/ui_loop.h"

namespace tools {
namespace {

namespace theme = setup::theme;
using engine::GetText;
using setup::kRoot;
using setup::kUnnamed;

constexpr Duration kShowFullBar = Milliseconds(500);
constexpr Duration kResetDelay = Seconds(5);
constexpr size_t kLongestDriverText = 256;

class MethodPopup : public setup::Popup {
 public:
  MethodPopup(std::function<bool()> may_use_internet, std::function<void()> use_internet)
      : Popup(kBodyWidth, kTilesTop + kTileHeight) {
    title().SetText(strings::UpdateMethodTitle);
    AddToBody(theme::kBody, {0, 0, kBodyWidth, 24}).SetText(strings::UpdateMethodQuestion);
    tiles_.Add(AddTile(0), strings::ViaStorage, art::StorageTile, [this] { Close(); });
    tiles_.Add(AddTile(kBodyWidth - kTileWidth), strings::ViaInternet, art::InternetTile,
               [=, this] {
                 if (!may_use_internet()) return;
                 Close();
                 use_internet();
               });
    tiles_.ControlNext(AddButton(strings::NextChoice, [this] { tiles_.ActOnMarked(); }));
  }

 private:
  static constexpr int kTilesTop = 40;
  static constexpr int kTileWidth = 248;
  static constexpr int kTileHeight = 124;

  setup::PageNode& AddTile(int x) {
    return AddToBody(ChoiceTiles::kStyle, {x, kTilesTop, kTileWidth, kTileHeight});
  }

  ChoiceTiles tiles_;
};

bool Ask(StringId question, StringId title = strings::UpdateBoxTitle) {
  return setup::ShowMessageBoxIds(title, question, MessageBoxButtons::OkCancel);
}

void Tell(StringId message) { setup::ShowMessageBoxIds(strings::UpdateBoxTitle, message); }

// New firmware changes the measurements that the TPM has sealed a drive's key to.
bool WouldLockEncryptedDrive() {
  const Result<SetupVariable> stored = ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>());
  if (!stored) return false;
  const SetupVariable* edited = engine::FindCached<SetupVariable>();
  return !(edited ? *edited : *stored).tpm.absent && stored->tpm.protects_drive_keys == 1;
}

Text DriverText(const char* text) { return Widen(AsciiAt(text).substr(0, kLongestDriverText)); }

// Also drops the keys that were typed until now.
void NotifyAndResetInput(bool verify) {
  auto* notify = LocateProtocol<ConsoleControlProtocol>();
  // The text is binding: a listener may tell the flash update by it.
  if (notify)
    IgnoreStatus(notify->NotifyFlash(notify, u"OrvoYvFlash"),
                 "a listener that refuses has nothing for us to do");
  if (auto* input = SystemTable().ConIn) ResetKeyboardIfPossible(input->Reset(input, verify));
}

[[noreturn]] void ResetAfterUpdate() {
  const Result<Event> timer = Event::After(kResetDelay, [] { ResetSystem(efi::ResetType::Cold); });
  NotifyAndResetInput(true);
  setup::ShowMessageBoxText({}, GetText(strings::UpdateSucceeded));
  ResetSystem(efi::ResetType::Cold);
}

}  // namespace

UpdateUtility::UpdateUtility(InternetUpdate internet)
    : BrowserPage({.title = strings::UpdateUtilityTitle,
                   .help = strings::BrowserKeys,
                   .patterns = {u".cap", u".CAP"},
                   .drives = &FileSystemList::drives,
                   .drive_text = &Drive::label},
                  FileSystemList::EnumerateFileSystems()),
      internet_(std::move(internet)) {
  const auto* running = LocateProtocol<FlashProtocol>();
  if (running && running->data) {
    ShowCurrentBiosInfo(DriverText(running->data->model));
  } else {
    ShowFirmware(Node(kRunningCard), art::ChipIcon, strings::FlashHeading, {});
  }
  ShowNewImageInfo({});
  AddSources();
  AddStatusCard();
}

void UpdateUtility::AddSources() {
  constexpr int kStorageCaptionHeight = 28;
  constexpr int kInternetHeight = 56;
  setup::PageNode& card = Node(kDriveCard);
  const setup::Box list = Node(kDriveList).box();
  card.Append(theme::kCaption, {list.x, list.y - 2, list.width, 24})
      .SetText(strings::StorageDevices);

  offers_internet_ = internet_.start && setup::ReadBoardItemControl().internet_update;
  const int below = offers_internet_ ? kInternetHeight : 0;
  Node(kDriveList)
      .SetBox({list.x, list.y + kStorageCaptionHeight, list.width,
               list.height - kStorageCaptionHeight - below});
  if (!offers_internet_) return;

  const int top = list.y + list.height - theme::kButtonHeight + 8;
  card.Append(theme::kRule, {list.x, top - 11, list.width, 1});
  card.Append(theme::kButton, {list.x, top, list.width})
      .SetValueSource([this] {
        return GetText(internet_.is_online() ? strings::InternetOnline : strings::InternetOffline);
      })
      .OnActivate([this] { internet_.start(*this); });
}

void UpdateUtility::AddStatusCard() {
  // clang-format off
  static constexpr setup::LayoutRow kLayout[] = {
      {kStatusCard,  kRoot,       theme::kCard,        {12, 590, 1000, 106}},
      {kUnnamed,     kStatusCard, theme::kTitle,       {28, 22, 944, 28}, strings::Processing},
      {kProgressBar, kStatusCard, theme::kProgressBar, {28, 64, 944, 12}},
  };
  // clang-format on
  BuildLayout(root(), kLayout);
  Node(kStatusCard).SetVisible(false);
}

void UpdateUtility::Enter() {
  Show();
  if (ReadVariable<uint8_t>(kEnterYvUpdate).value_or(1) != 0) {
    WriteVariableIfPossible(kEnterYvUpdate, kStoredBootVariable, AsBytes(uint8_t{0}));
  }
  if (setup::ReadBootMode() == efi::BootMode::FlashUpdate) TryCapsuleFlashAtBoot();
  if (offers_internet_ && !setup::IsUpdateBoot()) {
    setup::Open<MethodPopup>(internet_.enable_network_stack, [this] { internet_.start(*this); });
  }
}

void UpdateUtility::OnBack() { ConfirmLeaveUtility(); }

void UpdateUtility::OnFileChosen(const Text& path) { FlashFileSelected(path); }

void UpdateUtility::ConfirmLeaveUtility() {
  if (!Ask(strings::LeaveUpdateQuestion)) return;
  Close();
  if (setup::ReadBootMode() == efi::BootMode::Recovery) ResetSystem(efi::ResetType::Cold);
  // No setup screen lies below, so the boot goes on.
  if (setup::IsUpdateBoot()) ui::StopMainLoop();
}

void UpdateUtility::FlashFileSelected(const Text& path) {
  if (WouldLockEncryptedDrive() && !Ask(strings::EncryptionNotice, strings::NoticeTitle)) return;
  if (!Ask(strings::ReadFileQuestion)) return;
  ui::RepaintOnly();
  const Result<Buffer> image = file_systems().ReadWholeFile(path);
  if (!image) return Tell(strings::ReadingFailed);
  InstallImage(*image, ImageSource::File, path);
}

void UpdateUtility::InstallImage(Bytes image, ImageSource source, TextView path,
                                 const OnChecked& on_checked) {
  Show();
  FlashDriver driver(image);
  if (source == ImageSource::Download && IsError(driver.CheckWithRunningDriver())) {
    return Tell(strings::NotProperImage);
  }
  if (IsError(driver.ValidateUpdateImage())) return Tell(strings::NotUefiImage);
  if (IsError(driver.CheckUpdateImage())) return Tell(strings::NotProperImage);

  const FlashDriverData& data = driver.data();
  const FirmwareTexts texts{DriverText(data.model),
                            DriverText(data.major_version) + DriverText(data.minor_version),
                            DriverText(data.date)};
  ShowNewImageInfo(texts);
  // The name under which such an image is published.
  const Text file_name = FormatWideString(u"%s-ORVO-%s.CAP", texts.model, texts.version);
  if (on_checked) on_checked(file_name);
  Text details =
      FormatWideString(GetText(strings::ImageDetails), texts.model, texts.version, texts.date);
  if (source == ImageSource::Download) details.insert(0, GetText(strings::Downloaded) + u'\n');
  if (!setup::ShowMessageBoxText(GetText(strings::UpdateQuestion), details,
                                 MessageBoxButtons::OkCancel)) {
    return;
  }

  if (!path.empty()) ShowPath(path);
  const bool driver_gone = FlashAndReset(driver) == Status::NotFound;
  setup::ShowMessageBoxText(
      GetText(strings::UpdateFailedTitle),
      driver_gone ? GetText(strings::UpdatingFailed) : DriverText(data.error));
  ShowPath(folder());
}

void UpdateUtility::TryCapsuleFlashAtBoot() {
  FlashDriver driver(setup::ReadUpdateCapsuleInfo());
  if (IsOk(driver.ValidateUpdateImage()) && IsOk(driver.CheckUpdateImage()))
    IgnoreStatus(FlashAndReset(driver), "it reports its own failure on screen");
  setup::ShowMessageBoxText({}, GetText(strings::UpdateFailed));
}

void UpdateUtility::ShowNewImageInfo(const FirmwareTexts& image) {
  ShowFirmware(Node(kSideCard), art::FileIcon, strings::FileHeading, image);
  Refresh();
}

void UpdateUtility::ShowFlashProcessing(bool processing) {
  Node(kHelpCard).SetVisible(!processing);
  Node(kStatusCard).SetVisible(processing);
  Node(kProgressBar).SetValue(0);
  Node(kExit).SetEnabled(!processing);
  Refresh();
  ui::RepaintOnly();
}

Status UpdateUtility::FlashAndReset(FlashDriver& driver) {
  NotifyAndResetInput(false);
  ShowFlashProcessing(true);
  const Status status = driver.FlashUpdateImage([this](uint32_t done, uint32_t total) {
    Node(kProgressBar).SetFormat(ui::NumberFormat{{.minimum = 0, .maximum = total}}).SetValue(done);
    ui::RepaintOnly();
  });
  if (IsOk(status)) {
    Stall(kShowFullBar);
    ResetAfterUpdate();
  }
  // A key typed meanwhile must not dismiss the message that follows.
  if (auto* input = SystemTable().ConIn) ResetKeyboardIfPossible(input->Reset(input, false));
  ShowFlashProcessing(false);
  return status;
}

void OpenUpdateUtility(InternetUpdate internet) {
  MakeRef<UpdateUtility>(std::move(internet))->Enter();
}

}  // namespace tools
