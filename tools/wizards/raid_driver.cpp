/*
 * Lists the disks and volumes of the RAID driver, and creates volumes, by sending the questions of
 * its form to its callback. Connect finds the driver, its store and its strings; after that, Press
 * and Change both go through Call. Answers come back in two shared places: the bitmaps in the
 * cached RaidConfig, and the form's strings, which describe what was selected last. A description
 * therefore has to be read before the next selection is made. The methods are const because the
 * object itself stays the same, though the driver's state does not.
 */
#include "tools/wizards/raid_driver.h"

#include <bit>

#include "engine/core/browser/callback_context.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/device_path.h"
#include "platform/format.h"
#include "platform/services.h"

namespace tools {
namespace {

using efi::BrowserAction;
using raid_question::Nth;

// Knows the driver by the first node of its device path, a hardware vendor node with the expected
// GUID. An empty path is turned away first, since front() needs a node.
bool IsRaidDriver(efi::Handle handle) {
  const Result<DevicePath> path = DevicePath::OfHandle(handle);
  if (!path || path->empty()) return false;
  const auto vendor = path->Nodes().front().As<efi::HardwareVendorNode>();
  return vendor && vendor->Vendor == kRaidDriverGuid;
}

// Other drivers publish this protocol too, so each handle is checked by its path. The first match
// is taken, and null means that there was none.
const efi::HiiConfigAccessProtocol* FindConfigAccess() {
  for (const efi::Handle handle : LocateHandles<efi::HiiConfigAccessProtocol>()) {
    if (IsRaidDriver(handle)) return HandleProtocol<efi::HiiConfigAccessProtocol>(handle);
  }
  return nullptr;
}

// Looked up for each access, since any call into the driver may replace the cached copy.
RaidConfig ReadConfig() {
  // Returns a copy, which a caller can go on using while it calls the driver. With nothing cached,
  // the copy is a default RaidConfig.
  const RaidConfig* config = engine::FindCached<RaidConfig>();
  return config ? *config : RaidConfig{};
}

// Sets one byte, so that the level, the strip size and an entry of the member array can share one
// path. Callers form the offset with offsetof. Nothing happens when the store is not cached.
void WriteConfig(size_t offset, uint8_t value) {
  if (RaidConfig* config = engine::FindCached<RaidConfig>())
    AsMutableBytes(*config)[offset] = value;
}

}  // namespace

bool RaidDriver::IsPresent() { return FindConfigAccess(); }

// Asks for the store as well as the protocol, since the bitmaps are read from it. The package
// handle may be null, which ReadString allows for.
Result<RaidDriver> RaidDriver::Connect() {
  const efi::HiiConfigAccessProtocol* access = FindConfigAccess();
  if (!access || !engine::FindCached<RaidConfig>()) return Status::NotFound;
  size_t occurrence = 0;
  return RaidDriver(*access, engine::NextHiiHandleWithGuid(kRaidFormGuid, occurrence));
}

// The title comes from the first page of the setup model that belongs to the driver's package, and
// is empty when no page does.
Text RaidDriver::FormTitle() const {
  for (const engine::Page& page : engine::Model().pages()) {
    if (page.handle == package_) return ReadString(page.title);
  }
  return {};
}

// The bitmap is copied before the loop, because DescribeDisk calls the driver for each port. Disks
// of the other mode are described too and then dropped, as only the description tells the
// interface.
std::vector<RaidDisk> RaidDriver::ListAvailableDisks(RaidPortMode mode) const {
  std::vector<RaidDisk> disks;
  const RaidBitmap available = ReadConfig().available_disks;
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (!(available & RaidBit(port))) continue;
    std::optional<RaidDisk> disk = DescribeDisk(raid_question::kSelectDisk, port);
    if (disk && disk->kind == mode) disks.push_back(std::move(*disk));
  }
  return disks;
}

// The index is the volume's bit and not its place in the list: a bitmap of 0b101 gives two
// entries, with the indexes 0 and 2.
std::vector<RaidVolume> RaidDriver::ListVolumes() const {
  std::vector<RaidVolume> volumes;
  const RaidBitmap existing = ReadConfig().volumes;
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (existing & RaidBit(index)) volumes.push_back(DescribeVolume(index));
  }
  return volumes;
}

// The remainder by a single bit keeps the bits below it, so bits past the last volume do not
// count. If the count were 4, 0b10010 would leave 0b0010, which is true, and 0b10000 would leave
// 0.
bool RaidDriver::HasVolumes() const { return ReadConfig().volumes % RaidBit(kRaidVolumeCount); }

Result<RaidVolume> RaidDriver::CreateVolume(RaidLevel level,
                                            std::span<const RaidDisk> disks) const {
  // Opens the form's creation of a volume, and comes before both bitmaps are read.
  Press(raid_question::kStartVolume);
  // Only now, since restoring saved settings may have left an old bitmap in the cached store.
  const RaidBitmap before = ReadConfig().volumes;

  RaidBitmap members = 0;
  for (const RaidDisk& disk : disks) members |= RaidBit(disk.port);
  // Drops the ports that the driver does not offer now. With 0b1101 wanted and 0b0111 offered,
  // 0b0101 is left: two disks, too few for RAID 5, so the call ends before a level or a member has
  // been set.
  members &= ReadConfig().offered_disks;
  if (CountPorts(members) < FewestDisksOf(level)) return Status::NotReady;

  // A new volume starts out as RAID 0.
  if (level == RaidLevel::Raid0) {
    // The level question is left alone here, and only the strip size is set besides the members.
    SetPortsAsMembers(members);
    Change(raid_question::kStripSize, offsetof(RaidConfig, strip_kilobytes),
           RaidConfig::kStripKilobytes);
  } else {
    Change(raid_question::kLevel, offsetof(RaidConfig, level), static_cast<uint8_t>(level));
    SetPortsAsMembers(members);
  }
  Press(raid_question::kCreateVolume);

  // Finds the volume by its new bit, since Press hands no result back. From 0b01 to 0b11 the added
  // bit is 0b10, which gives index 1. When nothing was added, countr_zero returns the width of the
  // type, and the range test turns that into DeviceError.
  const RaidBitmap added = ReadConfig().volumes & ~before;
  const size_t index = std::countr_zero(added);
  if (index >= kRaidVolumeCount) return Status::DeviceError;
  return DescribeVolume(index);
}

// Selecting the port makes the driver put that disk's details into its strings, which are read at
// once. The first question decides the set: kSelectDisk for free disks, kSelectMemberDisk for
// those of the selected volume.
std::optional<RaidDisk> RaidDriver::DescribeDisk(uint16_t first_question, size_t port) const {
  Press(Nth(first_question, port));
  const Text interface = ReadString(raid_string::kDiskInterface);
  if (interface != raid_string::kSata && interface != raid_string::kPcie) return std::nullopt;
  return RaidDisk{port, interface == raid_string::kSata ? RaidPortMode::Sata : RaidPortMode::Pcie,
                  FormatWideString(u"%s %s\n%s, %s", ReadString(raid_string::kDiskModel),
                                   ReadString(raid_string::kDiskSerial),
                                   ReadString(raid_string::kDiskSize), interface)};
}

RaidVolume RaidDriver::DescribeVolume(size_t index) const {
  Press(Nth(raid_question::kSelectVolume, index));
  // The strings and the member bitmap belong to the volume just selected. They are taken before
  // the loop, in which DescribeDisk makes further calls into the driver.
  RaidVolume volume{.index = index,
                    .name = ReadString(raid_string::kVolumeName),
                    .level = ReadString(raid_string::kVolumeLevel),
                    .size = ReadString(raid_string::kVolumeSize),
                    .status = ReadString(raid_string::kVolumeStatus)};
  const RaidBitmap members = ReadConfig().volume_members;
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (!(members & RaidBit(port))) continue;
    if (auto disk = DescribeDisk(raid_question::kSelectMemberDisk, port)) {
      volume.members.push_back(std::move(*disk));
    }
  }
  return volume;
}

// A port that is neither wanted nor taken gets no call. The store is read anew for each port,
// because Change calls the driver in between.
void RaidDriver::SetPortsAsMembers(RaidBitmap ports) const {
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    const uint16_t question = Nth(raid_question::kTakeDisk, port);
    const size_t offset = offsetof(RaidConfig, member) + port;
    if (ports & RaidBit(port)) {
      Change(question, offset, RaidConfig::kTaken);
    } else if (ReadConfig().member[port] == RaidConfig::kTaken) {
      // Left over from the driver's own form.
      Change(question, offset, RaidConfig::kLeftOut);
    }
  }
}

// An action carries no value, so nothing goes into the store and Changing alone is sent.
void RaidDriver::Press(uint16_t question) const {
  Call(BrowserAction::Changing, question, efi::IfrType::Action, 0);
}

// The store is written first, so that the driver finds the new value there when it is called. Each
// of the two calls gets the value afresh.
void RaidDriver::Change(uint16_t question, size_t offset, uint8_t value) const {
  WriteConfig(offset, value);
  for (const BrowserAction action : {BrowserAction::Changing, BrowserAction::Changed}) {
    Call(action, question, efi::IfrType::Uint8, value);
  }
}

void RaidDriver::Call(BrowserAction action, uint16_t question, efi::IfrType type,
                      uint8_t value) const {
  // A named variable, so that the scope lasts until the callback has returned.
  const engine::CallbackScope scope({.formset = package_});
  // The driver may write a value of any type back.
  alignas(uint64_t) uint8_t storage[sizeof(efi::IfrRefValue)] = {value};
  auto request = efi::BrowserActionRequest::None;
  engine::KeepDriverValueIfRefused(
      access_->Callback(access_, action, question, static_cast<uint8_t>(type), storage, &request));
}

// Looks the text up on each call, as the driver changes its strings with every selection.
Text RaidDriver::ReadString(StringId id) const {
  return package_ ? engine::GetText(package_, id) : Text();
}

// ListVolumes selects each volume in the driver, so this also moves the form's current selection.
void ListRaidVolumeLines(std::vector<setup::RaidVolumeLine>& lines) {
  const Result<RaidDriver> driver = RaidDriver::Connect();
  if (!driver) return;
  for (const RaidVolume& volume : driver->ListVolumes()) {
    lines.push_back({volume.name, FormatWideString(u"%s, %s", volume.level, volume.size)});
  }
}

}  // namespace tools
