#include "engine/boot/options/order.h"

#include <algorithm>

namespace boot {

bool Contains(std::span<const uint16_t> order, uint16_t number) {
  return std::find(order.begin(), order.end(), number) != order.end();
}

Order RebuildOrder(const Order& stored, OptionTable& table) {
  Order order;
  const auto append = [&order](const BootOption& option) {
    if (!Contains(order, option.number)) order.push_back(option.number);
  };
  for (const uint16_t number : stored) {
    const BootOption* option = table.Find(number);
    if (option && option->IsActive()) append(*option);
  }
  for (const BootOption& option : table) {
    if (option.IsActive()) append(option);
  }
  for (const BootOption& option : table) append(option);
  return order;
}

Order FillDisabledPositions(const Order& cached, OptionTable& table) {
  Order order = cached;
  for (const BootOption& option : table) {
    const auto marker = std::find(order.begin(), order.end(), table.free_number());
    if (marker != order.end() && !Contains(order, option.number)) *marker = option.number;
  }
  std::erase(order, table.free_number());
  return order;
}

void PlaceInOrder(std::span<uint16_t> order, size_t position, uint16_t choice, uint16_t marker) {
  if (position >= order.size() || order[position] == choice) return;
  const auto place = order.begin() + position;
  const auto holder = std::find(order.begin(), order.end(), choice);

  if (choice == marker) {
    std::rotate(place, place + 1, order.end());
    order.back() = marker;
  } else if (*place != marker) {
    if (holder != order.end()) *holder = *place;
    *place = choice;
  } else if (holder != order.end()) {
    std::rotate(holder, holder + 1, std::find(holder, order.end(), marker));
  } else {
    *std::find(order.begin(), order.end(), marker) = choice;
  }
}

std::optional<uint16_t> NeighbourInOrder(const Order& order, size_t position, bool towards_front,
                                         uint16_t marker) {
  if (position >= order.size()) return std::nullopt;
  const size_t beside = towards_front ? position - 1 : position + 1;
  const bool can_move =
      order[position] != marker && beside < order.size() && order[beside] != marker;
  return order[can_move ? beside : position];
}

}  // namespace boot
