#include "board/raid/raid_array.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace board {
namespace {

constexpr RaidBitmap kAllDisks = RaidBit(kRaidPortCount) - 1;

bool IsMirrored(RaidLevel level) { return level == RaidLevel::Raid1 || level == RaidLevel::Raid10; }

bool HasRightSize(const RaidArray::Volume& volume) {
  const size_t disks = CountPorts(volume.members);
  const size_t fewest = FewestDisksOf(volume.level);
  return IsMirrored(volume.level) ? disks == fewest : disks >= fewest;
}

Status Store(const RaidArray& array) {
  return WriteVariable(IdOf<RaidArray>(), kStoredBootVariable, AsBytes(array));
}

}  // namespace

uint32_t RaidArray::Volume::Gigabytes() const {
  uint32_t smallest = std::numeric_limits<uint32_t>::max();
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (members & RaidBit(port)) smallest = std::min(smallest, kRaidDisks[port].gigabytes);
  }
  const uint32_t disks = CountPorts(members);
  if (IsMirrored(level)) return smallest * (disks / 2);
  return smallest * (level == RaidLevel::Raid5 ? disks - 1 : disks);
}

RaidArray RaidArray::Read() { return ReadVariable<RaidArray>(IdOf<RaidArray>()).value_or({}); }

RaidBitmap RaidArray::FreeDisks() const {
  RaidBitmap free = kAllDisks;
  for (const Volume& volume : volumes) free &= ~volume.members;
  return free;
}

RaidBitmap RaidArray::ExistingVolumes() const {
  RaidBitmap existing = 0;
  for (size_t index = 0; index < kRaidVolumeCount; ++index) {
    if (volumes[index].members) existing |= RaidBit(index);
  }
  return existing;
}

Status RaidArray::Create(const Volume& volume) {
  if ((volume.members & ~FreeDisks()) || !HasRightSize(volume)) return Status::InvalidParameter;
  const size_t index = std::countr_one(ExistingVolumes());
  if (index >= kRaidVolumeCount) return Status::OutOfResources;
  volumes[index] = volume;
  return Store(*this);
}

Status RaidArray::Delete(size_t index) {
  volumes[index] = {};
  return Store(*this);
}

}  // namespace board
