#include "engine/boot/options/option_table.h"

#include <algorithm>

#include "engine/boot/legacy/legacy_names.h"
#include "engine/boot/options/key_options.h"
#include "platform/singleton.h"

namespace boot {
namespace {

// What the boot manager has read of the Boot####, Driver#### and Key#### variables.
struct OptionTables {
  OptionTable boot;
  OptionTable driver;
  std::vector<KeyOption> hot_keys;
};

OptionTables& Tables() { return Singleton<OptionTables>(); }

}  // namespace

BootOption* OptionTable::Find(uint16_t number) {
  const auto found = std::find_if(
      begin(), end(), [number](const BootOption& option) { return option.number == number; });
  return found == end() ? nullptr : &*found;
}

void OptionTable::Clear() { *this = {}; }

void OptionTable::Add(BootOption option) {
  if (Find(option.number)) return;
  options_.push_back(std::move(option));
  while (Find(free_number_)) --free_number_;
}

void OptionTable::Delete(uint16_t number) {
  BootOption* option = Find(number);
  if (!option) return;
  const size_t position = option - options_.data();
  deleted_.push_back({position, std::move(*option)});
  options_.erase(begin() + position);
}

std::vector<BootOption> OptionTable::CommitDeletions() {
  std::vector<BootOption> gone;
  for (Deleted& deleted : std::exchange(deleted_, {})) gone.push_back(std::move(deleted.option));
  return gone;
}

void OptionTable::UndoDeletions() {
  for (; !deleted_.empty(); deleted_.pop_back()) {
    options_.insert(begin() + deleted_.back().position, std::move(deleted_.back().option));
  }
}

OptionTable& BootOptions() { return Tables().boot; }
OptionTable& DriverOptions() { return Tables().driver; }
std::vector<KeyOption>& HotKeys() { return Tables().hot_keys; }

Text GetBootOptionName(const BootOption& option) {
  return option.IsLegacy() ? GetLegacyDeviceName(option).value_or(option.description)
                           : option.description;
}

}  // namespace boot
