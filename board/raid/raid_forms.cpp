#include "board/raid/raid_forms.h"

#include "board/forms/config_name.h"
#include "board/forms/form_package.h"
#include "board/raid/raid_array.h"
#include "embedded/RaidStrings.h"
#include "forms/raid_setup.h"
#include "platform/entry.h"
#include "platform/services.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/tool_requests.h"

namespace board {
namespace {

namespace text = raid_strings;
using raid_question::Nth;

static_assert(text::VolumeName == raid_string::kVolumeName &&
              text::VolumeLevel == raid_string::kVolumeLevel &&
              text::VolumeSize == raid_string::kVolumeSize &&
              text::VolumeStatus == raid_string::kVolumeStatus);
static_assert(text::DiskModel == raid_string::kDiskModel &&
              text::DiskSerial == raid_string::kDiskSerial &&
              text::DiskSize == raid_string::kDiskSize &&
              text::DiskInterface == raid_string::kDiskInterface);

constexpr StringId kPortPrompts[kRaidPortCount] = {text::Port1, text::Port2, text::Port3,
                                                   text::Port4, text::Port5, text::Port6};

constexpr uint16_t kDeleteVolume = forms::raid_setup::question::kDeleteVolume;

constexpr TextView kValueElement = u"VALUE=";
constexpr size_t kDigitsPerByte = 2;
constexpr unsigned kHexadecimal = 16;

bool SettleRaidMode() {
  uint32_t attributes = 0;
  Result<SetupVariable> settings = ReadVariable<SetupVariable>(IdOf<SetupVariable>(), &attributes);
  if (!settings) return false;
  if (ReadVariable<uint8_t>(kWizardRaidFlag).value_or(0) != 0) {
    settings->sata_enabled = true;
    settings->sata_mode = SataMode::Raid;
    WriteVariableIfPossible(IdOf<SetupVariable>(), attributes, AsBytes(*settings));
  }
  return settings->sata_enabled && settings->sata_mode == SataMode::Raid;
}

// The array as it is stored, and a new volume with no disks yet.
RaidConfig FreshConfig() {
  const RaidArray array = RaidArray::Read();
  return {.level = RaidLevel::Raid0,
          .offered_disks = array.FreeDisks(),
          .strip_kilobytes = RaidConfig::kStripKilobytes,
          .available_disks = array.FreeDisks(),
          .volumes = array.ExistingVolumes()};
}

// The browser's copy travels as one hexadecimal number, so its last byte comes first.
Result<RaidConfig> GetBrowserData(const efi::FormBrowser2Protocol& browser) {
  constexpr size_t kRoomForNames = 64;
  Text block(kRoomForNames + kDigitsPerByte * sizeof(RaidConfig), u'\0');
  size_t size = block.size() * sizeof(char16_t);
  RETURN_IF_ERROR(browser.BrowserCallback(&browser, &size, block.data(), true, &RaidConfig::kGuid,
                                          RaidConfig::kName));
  const size_t value = block.find(kValueElement);
  if (value == Text::npos) return Status::NotFound;

  RaidConfig config{};
  size_t place = value + kValueElement.size() + kDigitsPerByte * sizeof config;
  if (place > block.size()) return Status::InvalidParameter;
  for (uint8_t& byte : AsMutableBytes(config)) {
    place -= kDigitsPerByte;
    byte = ParseUnsigned(TextView(block).substr(place, kDigitsPerByte), kHexadecimal).value_or(0);
  }
  return config;
}

Status SetBrowserData(const efi::FormBrowser2Protocol& browser, const RaidConfig& config) {
  Text block = FormatWideString(u"OFFSET=0&WIDTH=%x&%s", sizeof config, kValueElement);
  const Bytes bytes = AsBytes(config);
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    block += FormatWideString(u"%02x", *byte);
  }
  size_t size = (block.size() + 1) * sizeof(char16_t);
  return browser.BrowserCallback(&browser, &size, block.data(), false, &RaidConfig::kGuid,
                                 RaidConfig::kName);
}

Status CreateVolume(const RaidConfig& config) {
  RaidArray::Volume volume{.level = config.level};
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (config.member[port] == RaidConfig::kTaken) volume.members |= RaidBit(port);
  }
  return RaidArray::Read().Create(volume);
}

Text DescribeLevel(RaidLevel level) {
  switch (level) {
    case RaidLevel::Raid1:
      return u"RAID 1";
    case RaidLevel::Raid5:
      return u"RAID 5";
    case RaidLevel::Raid10:
      return u"RAID 10";
    default:
      return u"RAID 0";
  }
}

Text DescribeSize(uint32_t gigabytes) { return FormatWideString(u"%d GB", gigabytes); }

bool IsOurs(TextView configuration) {
  return configuration.find(ConfigNameElement(RaidConfig::kName)) != TextView::npos;
}

}  // namespace

Status RaidForms::Install() {
  path_.Append(efi::HardwareVendorNode{kRaidDriverGuid});
  protocol_ = {PROTOCOL_MEMBER(RaidForms::ExtractConfig), PROTOCOL_MEMBER(RaidForms::RouteConfig),
               PROTOCOL_MEMBER(RaidForms::Callback)};
  efi::Handle handle = nullptr;
  RETURN_IF_ERROR(InstallProtocol(handle, *path_.get()));
  RETURN_IF_ERROR(InstallProtocol(handle, protocol_));
  if (!SettleRaidMode()) return Status::Success;

  ASSIGN_OR_RETURN(package_, PublishForms(handle, kRaidFormGuid, forms::raid_setup::kPackage,
                                          embedded::RaidStrings()));
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    const RaidPortDisk& disk = kRaidDisks[port];
    SetText(package_, kPortPrompts[port],
            FormatWideString(u"%s %s %s, %s", disk.interface, disk.model, disk.serial,
                             DescribeSize(disk.gigabytes)));
  }
  return Status::Success;
}

Status RaidForms::ExtractConfig(const char16_t* request, const char16_t** progress,
                                char16_t** results) {
  if (!progress || !results) return Status::InvalidParameter;
  *progress = request;
  auto* routing = LocateProtocol<efi::HiiConfigRoutingProtocol>();
  if (!routing || !IsOurs(TextAt(request))) return Status::NotFound;
  const RaidConfig config = FreshConfig();
  return routing->BlockToConfig(routing, request, AsBytes(config).data(), sizeof config, results,
                                progress);
}

// The store holds no setting: only creating and deleting change anything, and they do so at once.
Status RaidForms::RouteConfig(const char16_t* configuration, const char16_t** progress) {
  if (!configuration || !progress) return Status::InvalidParameter;
  *progress = configuration;
  if (!IsOurs(configuration)) return Status::NotFound;
  *progress += TextView(configuration).size();
  return Status::Success;
}

Status RaidForms::Callback(efi::BrowserAction action, uint16_t question, uint8_t /*type*/,
                           void* /*value*/, efi::BrowserActionRequest* request) {
  const auto* browser = LocateProtocol<efi::FormBrowser2Protocol>();
  if (action != efi::BrowserAction::Changing || !browser) return Status::Unsupported;

  ASSIGN_OR_RETURN(RaidConfig config, GetBrowserData(*browser));
  RETURN_IF_ERROR(Answer(question, config));
  if (question == raid_question::kCreateVolume || question == kDeleteVolume) {
    config = FreshConfig();
    if (request) *request = efi::BrowserActionRequest::FormDiscardExit;
  }
  return SetBrowserData(*browser, config);
}

Status RaidForms::Answer(uint16_t question, RaidConfig& config) {
  if (question == raid_question::kCreateVolume) return CreateVolume(config);
  if (question == kDeleteVolume) return RaidArray::Read().Delete(selected_volume_);
  if (question == raid_question::kStartVolume) {
    config = FreshConfig();
    return Status::Success;
  }
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (question != Nth(raid_question::kSelectVolume, index)) continue;
    SelectVolume(index, config);
    return Status::Success;
  }
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (question != Nth(raid_question::kSelectDisk, port) &&
        question != Nth(raid_question::kSelectMemberDisk, port)) {
      continue;
    }
    SelectDisk(port);
    return Status::Success;
  }
  return Status::Unsupported;
}

void RaidForms::SelectVolume(size_t index, RaidConfig& config) {
  selected_volume_ = index;
  const RaidArray::Volume volume = RaidArray::Read().volumes[index];
  config.volume_members = volume.members;
  SetText(package_, text::VolumeName, FormatWideString(u"Volume%d", index + 1));
  SetText(package_, text::VolumeLevel, DescribeLevel(volume.level));
  SetText(package_, text::VolumeSize, DescribeSize(volume.Gigabytes()));
}

void RaidForms::SelectDisk(size_t port) {
  const RaidPortDisk& disk = kRaidDisks[port];
  SetText(package_, text::DiskModel, disk.model);
  SetText(package_, text::DiskSerial, disk.serial);
  SetText(package_, text::DiskSize, DescribeSize(disk.gigabytes));
  SetText(package_, text::DiskInterface, disk.interface);
}

}  // namespace board
