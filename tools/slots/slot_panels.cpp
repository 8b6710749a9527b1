#include "tools/slots/slot_panels.h"

#include "art/slots.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "setup/frame/row_bar.h"
#include "setup/theme.h"
#include "setup/tree/layout.h"
#include "strings/slots.h"
#include "tools/slots/slot_scan.h"

namespace tools {
namespace {

using namespace setup;
using ui::Attribute;

constexpr int kSlotLanes = 16;
constexpr int kPanelPitch = 138;

enum Key : NodeKey { kPanel = 1, kName, kCardText, kLinkText, kPicture, kWarning };

constexpr Style kPanelStyle{.base = &theme::kCard,
                            .attributes = {{Attribute::FillColour, theme::kField},
                                           {Attribute::HotFillColour, theme::kField},
                                           {Attribute::HoverFillColour, theme::kField}}};
constexpr Style kDetail{.base = &theme::kCaption, .attributes = {{Attribute::TextSize, 13}}};
constexpr Style kWarningButton{.item = ui::ItemType::Button,
                               .attributes = {{Attribute::Image, art::SlotWarning},
                                              {Attribute::HotImage, art::SlotWarningHot},
                                              {Attribute::HoverImage, art::SlotWarningHot},
                                              {Attribute::HoverHotImage, art::SlotWarningHot}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kPanel,    kRoot,  kPanelStyle,     {0, 8, RowBar::kWidth, 128}},
    {kPicture,  kPanel, theme::kPicture, {20, 14, 320, 100}},
    {kName,     kPanel, theme::kHeading, {372, 24, 340, 24}},
    {kCardText, kPanel, theme::kBody,    {372, 52, 340, 24}},
    {kLinkText, kPanel, kDetail,         {372, 78, 340, 24}},
    {kWarning,  kPanel, kWarningButton,  {724, 48, 32, 32}},
};
// clang-format on

StringId DescribeCard(const VgaSlot& slot) {
  if (!slot.HasCard()) return strings::SlotNoCard;
  if (slot.vendor == CardVendor::Amd) return strings::SlotAmdCard;
  return slot.vendor == CardVendor::Nvidia ? strings::SlotNvidiaCard : strings::SlotOtherCard;
}

ui::ImageId PictureOf(const VgaSlot& slot) {
  if (slot.status == SlotStatus::MisplacedCard) return art::SlotMisplaced;
  return slot.HasCard() ? art::SlotWithCard : art::Slot;
}

void AddPanel(PageNode& rows, int number, const VgaSlot& slot, StringId hint) {
  PageNode& row = rows.Append(theme::kGroup, {0, 0, RowBar::kWidth, kPanelPitch});
  BuildLayout(row, kLayout);
  const auto node = [&row](Key key) -> PageNode& { return *row.FindPageNodeById(key); };

  node(kPicture).SetAttribute(Attribute::Image, PictureOf(slot));
  node(kName).SetValueSource([number] {
    return FormatWideString(engine::GetText(strings::SlotName), kSlotLanes, number);
  });
  node(kCardText).SetText(DescribeCard(slot));
  node(kLinkText)
      .SetVisible(slot.status != SlotStatus::NotExamined)
      .SetValueSource([width = slot.link_width] {
        return FormatWideString(engine::GetText(strings::SlotLinkWidth), width);
      });
  node(kWarning).SetVisible(slot.status == SlotStatus::MisplacedCard).SetTooltip(hint);
}

}  // namespace

void BuildVgaSlotInfo(PageNode& rows) {
  const VgaSlotInfo& info = ScanVgaSlots();
  const StringId hint =
      info.populated_count == 1 ? strings::SlotHintOneCard : strings::SlotHintTwoCards;
  int number = 0;
  for (const VgaSlot& slot : info.slots) AddPanel(rows, ++number, slot, hint);
}

}  // namespace tools
