#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/formats/load_option.h"
#include "platform/text.h"

namespace boot {

// One device of a legacy option's group.
struct BbsDevice {
  uint8_t index = 0;  // In the BBS table.
  Text name;
};

// A `Boot####` or a `Driver####`. The description of a boot option is the one to show: it ends in
// the size of its disk and, once setup opens, the disk's name.
struct BootOption : LoadOption {
  uint16_t number = 0;
  Text variable_name;
  // Without the disk's name.
  Text base_description;

  // Legacy options only: where its group begins in `LegacyDevOrder`, and the devices of that group.
  size_t group_offset = 0;
  std::vector<BbsDevice> devices;
};

// The options of one kind, in the order in which their variables were found. Pointers to them
// last until the table changes; whoever needs longer keeps the number.
class OptionTable {
 public:
  BootOption& operator[](size_t position) { return options_[position]; }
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
  std::vector<BootOption> CommitDeletions();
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

// The description; for a legacy option, the name of the device that setup has first in its group.
Text GetBootOptionName(const BootOption& option);

}  // namespace boot
