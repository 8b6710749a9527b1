#include "setup/front_page/boot_tiles.h"

#include <algorithm>

#include "art/front_page.h"
#include "setup/tile.h"
#include "ui/widgets/containers/scrolling_container.h"

namespace setup {
namespace {

using ui::Attribute;

constexpr int kDeviceIconSize = 24;
constexpr int kTilePadding = 12;

constexpr Style kName{.base = &theme::kBody, .attributes = {{Attribute::TextSize, 13}}};
constexpr Style kColumn{.item = ui::ItemType::Column,
                        .attributes = {{Attribute::Orientation, ui::Axis::Vertical},
                                       {Attribute::Spacing, kBootTileGap}}};

ui::ImageId DeviceIcon(const boot::BootOption& option) {
  if (!option.IsLegacy()) {
    return option.path.Contains(efi::NodeKind::CdRom) ? art::OpticalDevice : art::DiskDevice;
  }
  switch (option.legacy_type()) {
    case BbsDeviceType::Floppy:
      return art::FloppyDevice;
    case BbsDeviceType::Optical:
      return art::OpticalDevice;
    case BbsDeviceType::Usb:
      return art::UsbDevice;
    default:
      return art::DiskDevice;
  }
}

}  // namespace

PageNode& AddBootTile(PageNode& list, int width, const boot::BootOption& option, Text name) {
  constexpr int kIconTop = (kBootTileHeight - kDeviceIconSize) / 2;
  constexpr int kNameLeft = kDeviceIconSize + 2 * kTilePadding;
  PageNode& tile = list.Append(kTile, {0, 0, width, kBootTileHeight});
  tile.Append(theme::kPicture, {kTilePadding, kIconTop, kDeviceIconSize, kDeviceIconSize})
      .SetAttribute(Attribute::Image, DeviceIcon(option));
  tile.Append(kName, {kNameLeft, 0, width - kNameLeft - kTilePadding / 2, kBootTileHeight})
      .SetValue(std::move(name));
  return tile;
}

BootOrderColumn::BootOrderColumn(Box box) : PageNode(kColumn, box) {
  On(ui::ChangeKind::Select, [this](ui::ChangeEvent& event) { OnDrop(event.value.AsOrder()); });
}

void BootOrderColumn::Load(boot::Order order) {
  order_ = std::move(order);
  edited_ = false;
  RemoveChildren();
  for (const uint16_t number : order_) {
    const boot::BootOption* option = boot::FindBootOption(number);
    if (!option || option->IsHidden()) continue;
    PageNode& tile = AddBootTile(*this, box().width, *option, boot::GetBootOptionName(*option));
    tile.RefreshPageNode();
    tile.view()->SetId(number);
  }
  ItemAs<ui::ScrollingContainer>()->ResetScroll();
}

std::optional<boot::Order> BootOrderColumn::TakeEdit() {
  return std::exchange(edited_, false) ? std::optional(order_) : std::nullopt;
}

void BootOrderColumn::OnDrop(std::span<const uint16_t> shown) {
  boot::Order rearranged = order_;
  auto next = shown.begin();
  for (uint16_t& number : rearranged) {
    if (next != shown.end() && boot::Contains(shown, number)) number = *next++;
  }
  edited_ = edited_ || rearranged != order_;
  order_ = std::move(rearranged);
}

}  // namespace setup
