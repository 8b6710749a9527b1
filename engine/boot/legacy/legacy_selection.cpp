#include "engine/boot/legacy/legacy_selection.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/core/variables/current_values.h"

namespace boot {
namespace {

// An entry of the selected option's cached group.
struct Place {
  LegacyGroup group;
  size_t position;
};

std::optional<Place> PlaceAt(size_t offset) {
  const BootOption* option = SelectedLegacyOption();
  std::optional<LegacyGroup> group = option ? CachedGroupOf(*option) : std::nullopt;
  if (!group) return std::nullopt;
  const size_t first = group->offset + LegacyGroup::kHeaderSize;
  if (offset < first || offset >= group->offset + group->size()) return std::nullopt;
  return Place{*std::move(group), (offset - first) / sizeof(uint16_t)};
}

}  // namespace

void SelectBootEntryByIndex(size_t index) {
  size_t seen = 0;
  for (const BootOption& option : BootOptions()) {
    if (!option.IsLegacy() || seen++ != index) continue;
    TheBootState().selected_legacy_option = option.number;
    return RefreshLegacySelection();
  }
}

void RefreshLegacySelection() {
  const BootOption* option = SelectedLegacyOption();
  if (!option) return;
  const uint16_t rows = option->devices.size();
  engine::CacheIfListed(
      engine::SetVariableValue(engine::variable::kSelectedBootOption, 0, AsBytes(rows)));
}

const BootOption* SelectedLegacyOption() {
  const std::optional<uint16_t> number = TheBootState().selected_legacy_option;
  return number ? FindBootOption(*number) : nullptr;
}

std::optional<uint16_t> GetLegacyOrderNeighbour(size_t offset, bool towards_front) {
  const std::optional<Place> place = PlaceAt(offset);
  if (!place) return std::nullopt;
  return NeighbourInOrder(place->group.entries, place->position, towards_front,
                          BootOptions().free_number());
}

ByteVector MoveLegacyOrderEntry(size_t offset, uint16_t choice) {
  std::optional<Place> place = PlaceAt(offset);
  ByteVector image = ToVector(engine::CurrentValues().Get(engine::variable::kLegacyDevOrder));
  if (place) {
    PlaceInOrder(place->group.entries, place->position, choice, BootOptions().free_number());
    place->group.WriteBack(image);
  }
  return image;
}

}  // namespace boot
