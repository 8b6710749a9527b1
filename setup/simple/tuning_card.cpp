/*
 * Shows one tuning profile at a time, with its name, chart and badge, and steps to the next or
 * previous one with animated pictures. ReadTuningProfile loads the current profile and forgets
 * earlier steps. Step changes only profile_ and marks the card as stepped, and Apply passes the
 * profile on if that mark is set. What is shown comes from kLooks, which the profile's number
 * indexes.
 */
#include "setup/simple/tuning_card.h"

#include <algorithm>

#include "art/setup.h"
#include "art/simple_page.h"
#include "engine/boot/identity/platform_identity.h"
#include "setup/board/board_info.h"
#include "setup/tile.h"
#include "strings/simple_page.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/controls/transition_image_item.h"

namespace setup {
namespace {

using ui::Attribute;

enum Key : NodeKey { kBadgeWindow = 1, kBadge, kChartWindow, kChart, kPrevious, kName, kNext };

constexpr int kTitleWidth = 200;

struct Look {
  StringId name;
  ui::ImageId chart;
  ui::ImageId badge;
  gfx::Colour colour;
};

// LookOf indexes this table with the value of the enumerator, so the rows must stay in the order
// of TuningProfile, and a new profile needs its row here.
constexpr Look kLooks[kTuningProfileCount] = {
    {strings::ProfilePowerSaving, art::ProfileChartPowerSaving, art::PowerSavingBadge, 0xFF6CE55A},
    {strings::ProfileNormal, art::ProfileChart, art::NormalBadge, 0xFFFFFFFF},
    {strings::ProfileOptimal, art::ProfileChartOptimal, art::OptimalBadge, 0xFFFF0037},
    {strings::ProfileCustomized, art::ProfileChartCustomized, art::CustomizedBadge, 0xFF1CECFE},
};

constexpr Style kAdvice{.base = &theme::kHint, .attributes = {{Attribute::TextSize, 12}}};
// Cuts its children off at its edges, so that a picture in transition stays inside its window.
constexpr Style kWindow{.base = &theme::kGroup, .attributes = {{Attribute::ClipChildren, true}}};
constexpr Style kSliding{.item = ui::ItemType::TransitionImage};
constexpr Style kNameButton{
    .base = &kTile,
    .value = ui::ValueType::Text,
    .attributes = {{Attribute::Font, ui::kBoldFont},
                   {Attribute::SqueezeText, true},
                   {Attribute::TextAlignment, ui::Alignment::Centre},
                   {Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kBadgeWindow, kRoot,        kWindow,         {244, 13, 18, 18}},
    {kBadge,       kBadgeWindow, kSliding,        {0, 0, 18, 18}},
    {kUnnamed,     kRoot,        kAdvice,         {14, 36, 248, 36}, strings::SystemTuningHint},
    {kUnnamed,     kRoot,        kCentredCaption, {68, 74, 140, 18}, strings::TraitPerformance},
    {kChartWindow, kRoot,        kWindow,         {78, 92, 120, 100}},
    {kChart,       kChartWindow, kSliding,        {0, 0, 120, 100}},
    {kUnnamed,     kRoot,        kCentredCaption, {24, 192, 110, 18}, strings::TraitQuiet},
    {kUnnamed,     kRoot,        kCentredCaption, {142, 192, 110, 18}, strings::TraitEnergySaving},
    {kPrevious,    kRoot,        kTile,           {14, 218, 34, 32}},
    {kUnnamed,     kPrevious,    theme::kPicture, {8, 7, 18, 18}, {}, art::PreviousProfile},
    {kName,        kRoot,        kNameButton,     {52, 218, 172, 32}},
    {kNext,        kRoot,        kTile,           {228, 218, 34, 32}},
    {kUnnamed,     kNext,        theme::kPicture, {8, 7, 18, 18}, {}, art::NextProfile},
};
// clang-format on

const Look& LookOf(TuningProfile profile) { return kLooks[static_cast<size_t>(profile)]; }

// Kinds 3 to 5 have no power saving profile, and neither has the processor model tested below:
// kind 2 or 6 passes the range test, 4 does not. If the nibble cannot be read, a default one is
// tested.
bool HasPowerSaving() {
  constexpr uint8_t kFirstKindWithout = 3;
  constexpr uint8_t kLastKindWithout = 5;
  const uint8_t kind = boot::ReadPlatformStatusNibble().value_or({}).code;
  return (kind < kFirstKindWithout || kind > kLastKindWithout) && !boot::IsCpuFamily17hModel08h();
}

// Customized can be left, but not chosen.
TuningProfile Neighbour(TuningProfile profile, bool forward) {
  const TuningProfile first = HasPowerSaving() ? TuningProfile::PowerSaving : TuningProfile::Normal;
  constexpr TuningProfile kLast = TuningProfile::Optimal;
  // Comparing with >= and <= rather than == also catches profiles outside the cycle. Customized
  // goes forward to the first profile and back to Optimal. PowerSaving, if it is set on a platform
  // without it, goes back to Optimal and forward to Normal.
  if (forward && profile >= kLast) return first;
  if (!forward && profile <= first) return kLast;
  return static_cast<TuningProfile>(static_cast<int>(profile) + (forward ? 1 : -1));
}

void Slide(PageNode& picture, ui::ImageId from, ui::ImageId to) {
  // The node already shows the new picture when Step gets here, so the old one is put back first
  // for the transition to start from.
  picture.SetAttribute(Attribute::Image, from);
  // The item must exist. Step is the one caller, and it runs when a node of the card is activated.
  auto& item = *picture.ItemAs<ui::TransitionImageItem>();
  item.SetImageId(to);
  item.StartTransition();
}

}  // namespace

TuningCard::TuningCard(Box box)
    : Card(box, art::WizardIcon, strings::SystemTuningTitle, kTitleWidth, kLayout) {
  // Pressing the badge, the chart or the name steps forward, just as kNext does; only kPrevious
  // steps back.
  for (const Key key : {kBadge, kChart, kName, kNext, kPrevious}) {
    Node(key).OnActivate([this, key] { Step(key != kPrevious); });
  }
}

void TuningCard::ReadTuningProfile() {
  stepped_ = false;
  SyncOcModeFromSetup();
  // If no profile can be read, the card keeps the one it has. The upper bound keeps LookOf inside
  // its table.
  profile_ = std::min(GetTuningProfile().value_or(profile_), TuningProfile::Customized);
  RefreshTuningProfileItems();
}

void TuningCard::Apply() {
  // Clearing the mark makes a second Apply without a new step do nothing.
  if (std::exchange(stepped_, false)) SetTuningProfile(profile_);
}

void TuningCard::Step(bool forward) {
  // Neighbour is worked out from the old profile before the exchange stores the new one. The
  // reference stays valid because it points into the static table.
  const Look& before = LookOf(std::exchange(profile_, Neighbour(profile_, forward)));
  stepped_ = true;
  // This must come before the slides: it sets the final pictures at once, and would otherwise
  // overwrite the transitions just started.
  RefreshTuningProfileItems();
  Slide(Node(kChart), before.chart, LookOf(profile_).chart);
  Slide(Node(kBadge), before.badge, LookOf(profile_).badge);
}

void TuningCard::RefreshTuningProfileItems() {
  const Look& look = LookOf(profile_);
  Node(kChart).SetAttribute(Attribute::Image, look.chart);
  Node(kBadge).SetAttribute(Attribute::Image, look.badge);
  Node(kName).SetText(look.name);
  // The name has the profile's colour in each of these states, so focus or the pointer does not
  // change it.
  for (const Attribute state : {Attribute::TextColour, Attribute::HotTextColour,
                                Attribute::HoverTextColour, Attribute::HoverHotTextColour}) {
    Node(kName).SetAttribute(state, look.colour);
  }
}

}  // namespace setup
