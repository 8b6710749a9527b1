#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bytes.h"
#include "platform/device_path.h"
#include "platform/protocols/legacy_bios.h"
#include "platform/text.h"

namespace boot {

// One device of a legacy option's group.
struct BbsDevice {
  uint8_t index = 0;  // In the BBS table.
  Text name;
};

// A `Boot####` or a `Driver####`.
struct BootOption {
  static constexpr uint32_t kActive = 0x1;
  static constexpr uint32_t kHidden = 0x8;

  bool IsActive() const { return attributes & kActive; }
  bool IsHidden() const { return attributes & kHidden; }

  // The device or file to boot: the first path of the list.
  const DevicePath& path() const;
  bool IsLegacy() const;
  BbsDeviceType legacy_type() const;

  uint16_t number = 0;
  uint32_t attributes = 0;
  // As it is shown: with the size of its disk and, once setup opens, the disk's name.
  Text description;
  // Without the disk's name.
  Text base_description;
  ByteVector path_list;
  ByteVector optional_data;

  // Legacy options only: where its group begins in `LegacyDevOrder`, and the devices of that group.
  size_t group_offset = 0;
  std::vector<BbsDevice> devices;
};

// The options of one kind, in the order in which their variables were found. Pointers to them
// last until the table changes; whoever needs longer keeps the number.
class OptionTable {
 public:
  std::span<BootOption> options() { return options_; }
  size_t size() const { return options_.size(); }
  bool empty() const { return options_.empty(); }
  auto begin() { return options_.begin(); }
  auto end() { return options_.end(); }

  BootOption* Find(uint16_t number);

  // The highest number that no option uses. It marks a disabled position in the cached orders.
  uint16_t free_number() const { return free_number_; }

  void Clear();
  // A second option with the same number is ignored.
  void Add(BootOption option);

  // A deleted option is kept aside until the deletion is either stored or undone.
  void Delete(uint16_t number);
  std::vector<uint16_t> CommitDeletions();
  void UndoDeletions();

 private:
  static constexpr uint16_t kHighestNumber = 0xFFFF;

  struct Deleted {
    size_t position;
    BootOption option;
  };

  std::vector<BootOption> options_;
  std::vector<Deleted> deleted_;
  uint16_t free_number_ = kHighestNumber;
};

OptionTable& BootOptions();
OptionTable& DriverOptions();

inline BootOption* FindBootOption(uint16_t number) { return BootOptions().Find(number); }
inline BootOption* FindDriverOption(uint16_t number) { return DriverOptions().Find(number); }

// The description; for a legacy option, the name of the device that setup has first in its group.
Text GetBootOptionName(const BootOption& option);

}  // namespace boot
