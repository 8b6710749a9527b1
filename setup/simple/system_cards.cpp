/*
 * Builds the dashboard cards for board facts, storage and memory. Rows at fixed places come from
 * layout tables, while the drive, volume and slot lines are appended in code, one below the other.
 * Board facts are read once, when the card is made. The memory profile controls take functions as
 * sources instead, which ask the profile protocol again at each refresh, so the card keeps no copy
 * of the choice. RAID volumes are listed again on request, and their new lines appear with the
 * next refresh.
 */
#include "setup/simple/system_cards.h"

#include <algorithm>

#include "art/simple_page.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/protocols/memory_profiles.h"
#include "platform/services.h"
#include "platform/variables.h"
#include "platform/variables/setup_variable.h"
#include "setup/board/board_info.h"
#include "setup/board/text_colours.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/theme.h"
#include "strings/engine.h"
#include "strings/simple_page.h"

namespace setup {
namespace {

using engine::GetText;
using ui::Attribute;

enum Key : NodeKey { kBoard = 1, kProcessor, kSpeed, kMemory, kProfile, kProfileName };

constexpr int kTitleWidth = 230;
constexpr int kFirstLineTop = 38;
constexpr int kStorageLineHeight = 17;

constexpr Style kBoardName{.base = &theme::kFigure, .attributes = {{Attribute::TextSize, 14}}};
constexpr Style kProcessorName{.base = &theme::kHint,
                               .attributes = {{Attribute::TextColour, theme::kText}}};
constexpr Style kSelector{
    .base = &theme::kDropDown,
    .attributes = {{Attribute::TextSize, 13}, {Attribute::CloseOnClickAway, true}}};

// clang-format off
constexpr LayoutRow kInformationLayout[] = {
    {kBoard,       kRoot, kBoardName,      {14, 40, 232, 22}},
    {kProcessor,   kRoot, kProcessorName,  {14, 64, 232, 38}},
    {kSpeed,       kRoot, kCardLine,       {14, 102, 232, 21}},
    {kMemory,      kRoot, kCardLine,       {14, 123, 232, 21}},
};

// The box of kProfile has no height, and PageNode leaves a zero height out of the attributes that
// it applies.
constexpr LayoutRow kProfileLayout[] = {
    {kUnnamed,     kRoot, theme::kRule,    {1, 136, 348, 1}},
    {kUnnamed,     kRoot, kBoardName,      {14, 146, 190, 22}, strings::MemoryProfileLabel},
    {kProfileName, kRoot, theme::kCaption, {14, 168, 190, 20}},
    {kProfile,     kRoot, kSelector,       {208, 153, 128}},
};
// clang-format on

PageNode& AddLine(Card& card, const Style& style, int top, int height) {
  return card.Append(style, {Card::kPadding, top, card.box().width - 2 * Card::kPadding, height});
}

Text BoardTextOf(BoardText item) { return GetBoardInfoText(item).value_or(kAbsent); }

// The value is captured once, here, but the label is looked up again at each refresh.
void ShowLabelled(PageNode& line, StringId label, BoardText item) {
  line.SetValueSource([label, value = BoardTextOf(item)] {
    return kLabelColour + GetText(label) + kValueColour + value;
  });
}

// Null where the firmware offers no such protocol.
const MemoryProfileProtocol* Profiles() { return LocateProtocol<MemoryProfileProtocol>(); }

// The last one is always "Disabled".
ui::OptionList ListProfiles() {
  using enum MemoryProfileMode;
  const MemoryProfileMode mode = Profiles() ? Profiles()->GetMode() : None;
  ui::OptionList list;
  // An entry's position is the number that ChooseProfile hands to Select. Both gives 0 first, 1
  // second, 2 disabled; SecondOnly gives 0 second, 1 disabled; None gives 0 disabled.
  if (mode == FirstOnly || mode == Both) {
    list.entries.push_back(GetText(strings::FirstMemoryProfile));
  }
  if (mode == SecondOnly || mode == Both) {
    list.entries.push_back(GetText(strings::SecondMemoryProfile));
  }
  list.entries.push_back(GetText(strings::Disabled));
  return list;
}

// The list has at least the "Disabled" entry, so the subtraction cannot wrap.
size_t DisabledChoice() { return ListProfiles().entries.size() - 1; }

size_t CurrentChoice() {
  // A choice past the end counts as disabled: 5 becomes 2 when both profiles exist. Without the
  // protocol the list has one entry, so 0 means disabled there too.
  return Profiles() ? std::min<size_t>(Profiles()->GetChoice(), DisabledChoice()) : 0;
}

Text CurrentProfileName() {
  // Without the protocol both sides are 0, so this return also keeps the next line from using a
  // null pointer.
  if (CurrentChoice() == DisabledChoice()) return GetText(strings::Disabled);
  return Text(TextAt(Profiles()->GetName()));
}

void ChooseProfile(size_t choice) {
  // This test also covers a missing protocol: the one choice is then 0, which is the current one,
  // and Select is not reached.
  if (choice != CurrentChoice())
    IgnoreStatus(Profiles()->Select(static_cast<uint8_t>(choice)),
                 "a profile that cannot be chosen leaves the current one");
}

}  // namespace

Ref<Card> MakeInformationCard(Box box) {
  const auto card = MakeRef<Card>(box, art::InformationIcon, strings::InformationTitle, kTitleWidth,
                                  kInformationLayout);
  card->Node(kBoard).SetValue(BoardTextOf(BoardText::Board));
  card->Node(kProcessor).SetValue(BoardTextOf(BoardText::ProcessorName));
  ShowLabelled(card->Node(kSpeed), strings::SpeedLabel, BoardText::ProcessorFrequency);
  ShowLabelled(card->Node(kMemory), strings::MemoryLabel, BoardText::MemorySummary);
  return card;
}

StorageCard::StorageCard(Box box)
    : Card(box, art::DrivesIcon, strings::SataInformationTitle, kTitleWidth) {
  // The mode that the controller runs in, which an unsaved edit has not changed.
  const Result<SetupVariable> settings = ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>());
  // If the variable cannot be read, the card lists the ports.
  if (settings && settings->sata_mode == SataMode::Raid) {
    constexpr int kNoteHeight = 2 * kStorageLineHeight;
    constexpr int kBelowNote = 6;
    // 38 + 34 + 6 = 78, and the group takes the height that is left above the bottom padding.
    constexpr int kVolumesTop = kFirstLineTop + kNoteHeight + kBelowNote;
    AddLine(*this, theme::kHint, kFirstLineTop, kNoteHeight).SetText(strings::PortsInRaid);
    volumes_ = &AddLine(*this, theme::kGroup, kVolumesTop, box.height - kVolumesTop - kPadding);
    ListRaidVolumes();
    return;
  }
  for (int port = 0; port < int{kStoragePortCount}; ++port) {
    AddLine(*this, kCardLine, kFirstLineTop + port * kStorageLineHeight, kStorageLineHeight)
        .SetValue(GetStoragePortText(port));
  }
}

void StorageCard::ListRaidVolumes() {
  if (!volumes_) return;
  std::vector<RaidVolumeLine> lines;
  ToolPages().ListRaidVolumeLines(lines);
  // Appended nodes have no items yet, so the caller must refresh the card for the new lines to
  // show.
  volumes_->RemoveChildren();
  const int width = volumes_->box().width;
  if (lines.empty()) {
    volumes_->Append(kCardLine, {0, 0, width, kStorageLineHeight}).SetText(strings::NoRaidVolume);
  }
  int top = 0;
  for (const RaidVolumeLine& line : lines) {
    volumes_->Append(kCardLine, {0, top, width, kStorageLineHeight})
        .SetValue(Labelled(line.name, line.details));
    top += kStorageLineHeight;
  }
}

MemoryCard::MemoryCard(Box box)
    : Card(box, art::MemoryIcon, strings::DramStatusTitle, kTitleWidth, kProfileLayout) {
  constexpr int kLineHeight = 22;
  // Lines start at 38 and take 22 each: four end at 126, above the rule at 136, and a fifth would
  // cross it.
  for (int slot = 0; slot < int{kDimmSlotCount}; ++slot) {
    AddLine(*this, kCardLine, kFirstLineTop + slot * kLineHeight, kLineHeight)
        .SetValue(GetDimmSlotText(slot));
  }
  Node(kProfileName).SetValueSource(CurrentProfileName);
  Node(kProfile)
      .SetFormatSource(ListProfiles)
      .SetValueSource(CurrentChoice)
      .OnNumber([this](uint64_t choice) {
        ChooseProfile(choice);
        // Refreshes the whole card, so that the caption follows the choice and the drop-down goes
        // back to the current profile if Select failed.
        RefreshPageNode();
      });
}

// Changes the profile only; the selector and the caption follow at the next refresh.
void MemoryCard::DisableProfile() { ChooseProfile(DisabledChoice()); }

}  // namespace setup
