#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/formats/load_option.h"
#include "platform/protocols/legacy_bios.h"

namespace board {

// A compatibility support module with two hard disks, an optical drive and a network card, none of
// which holds a system: a legacy boot logs the sequence that it was given, and fails. A singleton.
class LegacyBios {
 public:
  // Does nothing unless it is switched on and the boot mode allows it. Repairs `LegacyDevOrder`,
  // and returns the option that each of its groups needs.
  std::vector<LoadOption> Install();

 private:
  void AddDevices();

  Status LegacyBoot(const void* bbs_path, uint32_t options_size, void* options);
  Status GetBbsInfo(uint16_t* hdd_count, LegacyHddInfo** hdd_info, uint16_t* bbs_count,
                    BbsTableEntry** bbs_table);

  LegacyBiosProtocol protocol_{};
  std::array<BbsTableEntry, 8> table_{};
  std::deque<DevicePath> paths_;
};

LegacyBios& CompatibilityModule();

}  // namespace board
