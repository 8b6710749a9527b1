// Boot options as tiles: a name beside the icon of its kind of device.
#pragma once

#include <optional>

#include "engine/boot/options/order.h"
#include "setup/tree/page_node.h"

namespace setup {

inline constexpr int kBootTileHeight = 46;
inline constexpr int kBootTileGap = 6;

PageNode& AddBootTile(PageNode& list, int width, const boot::BootOption& option, Text name);

// A boot order that the user rearranges by dragging. Only the options that it shows change places:
// hidden, missing and disabled ones keep theirs.
class BootOrderColumn : public PageNode {
 public:
  explicit BootOrderColumn(Box box);

  // Drops the edit. The column must have its item.
  void Load(boot::Order order);
  const boot::Order& order() const { return order_; }
  // Empty unless the user has changed the order since it was loaded, or since the last call.
  std::optional<boot::Order> TakeEdit();

 private:
  void OnDrop(std::span<const uint16_t> shown);

  boot::Order order_;
  bool edited_ = false;
};

}  // namespace setup
