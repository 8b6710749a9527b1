/*
 * Lays out and runs three modal popups: one asks before the disks are used, one reports a volume,
 * and one browses the volumes that a driver lists. A function at the end makes each popup and runs
 * it, so no state lasts from one call to the next. They share BuildRaidDiskList, which empties a
 * group node and fills it with lines of disks. The first two size that group with
 * HeightOfDiskList, which has to use the same line height, gap and column count.
 */
#include "tools/wizards/raid_popups.h"

#include "art/wizards.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "setup/screens/popup.h"
#include "setup/theme.h"
#include "setup/tile.h"
#include "strings/textui.h"
#include "strings/wizards.h"
#include "tools/wizards/wizard_frame.h"

namespace tools {
namespace {

using setup::Box;
using setup::kRoot;
using setup::kUnnamed;
using setup::LayoutRow;
using setup::PageNode;
using setup::Style;
using ui::Attribute;
namespace theme = setup::theme;

constexpr int kColumns = 2;
constexpr int kLineHeight = 54;
constexpr int kLineGap = 8;
constexpr Box kDiskPicture{12, 12, 27, 30};
constexpr int kDiskTextLeft = 50;
constexpr int kCheckSize = 16;

// On the storage page a disk can be walked to and clicked on, so that it can be read in turn, and
// the keys go where the click went; choosing it does nothing. The boxes only list their disks.
constexpr Style kDiskTile{.base = &setup::kTile,
                          .attributes = {{Attribute::CornerRadius, theme::kCornerRadius},
                                         {Attribute::FillColour, theme::kField},
                                         {Attribute::HoverFillColour, theme::kField},
                                         {Attribute::HoverHotFillColour, theme::kFocusTint}}};

constexpr Style kDiskText{
    .base = &theme::kHint,
    .attributes = {{Attribute::TextColour, theme::kText},
                   {Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};

enum Key : setup::NodeKey { kHint = 1, kDetails, kDisks };

// Rounds up to whole rows, so three disks take (3 + 1) / 2 = 2 rows and 2 * 62 = 124; no disks
// give 0. The gap below the last row is counted in.
int HeightOfDiskList(size_t disks) {
  const int rows = (static_cast<int>(disks) + kColumns - 1) / kColumns;
  return rows * (kLineHeight + kLineGap);
}

Text DescribeVolume(const RaidVolume& volume) {
  return FormatWideString(engine::GetText(strings::RaidVolumeDetails), volume.name, volume.level,
                          volume.size);
}

class ConfirmPopup : public setup::Popup {
 public:
  // The body starts with a height of 0, since the real one depends on how the warning wraps;
  // SetBodyHeight sets it once the list is placed.
  ConfirmPopup(StringId warning, std::span<const RaidDisk> disks) : Popup(kWidth, 0) {
    title().SetText(strings::RaidTitle);
    // Measured in the style and width that the paragraph is drawn with, so that the rule and the
    // list sit right below it. A warning 60 high puts the rule at 80 and the list at 100; three
    // disks then make the body 224 high.
    const int text_height =
        setup::MeasureHeight(engine::GetText(warning), theme::kParagraph, kTextWidth);
    const int list_top = text_height + 2 * kGap;
    const int list_height = HeightOfDiskList(disks.size());
    AddToBody(theme::kPicture, kSign).SetAttribute(Attribute::Image, art::LargeWarning);
    AddToBody(theme::kParagraph, {kTextLeft, 0, kTextWidth, text_height}).SetText(warning);
    AddToBody(theme::kRule, {0, text_height + kGap, kWidth, 1});
    BuildRaidDiskList(AddToBody(theme::kGroup, {0, list_top, kWidth, list_height}), disks);
    SetBodyHeight(list_top + list_height);

    AddButton(strings::Yes, [this] {
      // The only place that sets the flag, so closing in any other way reads as a refusal.
      confirmed_ = true;
      Close();
    });
    cancel_ = &AddButton(strings::Cancel, [this] { Close(); });
  }

  bool confirmed() const { return confirmed_; }

 private:
  // The disks are erased on Yes, so a hasty Enter must not be it.
  void FocusByDefault() override { cancel_->Focus(); }

  static constexpr int kWidth = 740;
  static constexpr Box kSign{0, 0, 44, 44};
  static constexpr int kTextLeft = 62;
  static constexpr int kTextWidth = kWidth - kTextLeft;
  static constexpr int kGap = 20;

  bool confirmed_ = false;
  PageNode* cancel_ = nullptr;
};

constexpr int kResultWidth = 600;
constexpr int kResultListTop = 186;

// clang-format off
constexpr LayoutRow kResultLayout[] = {
    {kUnnamed, kRoot, theme::kPicture,   {16, 14, 96, 96}, {}, art::RaidResult},
    {kUnnamed, kRoot, theme::kParagraph, {140, 0, 460, 46}, strings::RaidCongratulations},
    {kDetails, kRoot, theme::kParagraph, {140, 58, 460, 70}},
    {kUnnamed, kRoot, theme::kRule,      {0, 140, kResultWidth, 1}},
    {kUnnamed, kRoot, theme::kHeading,   {0, 152, kResultWidth, 24}, strings::RaidUsedDisks},
    {kDisks,   kRoot, theme::kGroup,     {0, kResultListTop, kResultWidth, 1}},
};
// clang-format on

class ResultPopup : public setup::Popup {
 public:
  explicit ResultPopup(const RaidVolume& volume)
      : Popup(kResultWidth, kResultListTop + HeightOfDiskList(volume.members.size()),
              kResultLayout) {
    title().SetText(strings::RaidTitle);
    Node(kDetails).SetValue(DescribeVolume(volume));
    // The layout is a constant and gives the group a height of 1, as it can't know the number of
    // disks. Only the height is replaced: BuildRaidDiskList works out its columns from the width
    // of 600.
    Box list = Node(kDisks).box();
    list.height = HeightOfDiskList(volume.members.size());
    BuildRaidDiskList(Node(kDisks).SetBox(list), volume.members);
    AddButton(strings::Yes, [this] { Close(); });
  }
};

// clang-format off
constexpr LayoutRow kVolumeLayout[] = {
    {kUnnamed, kRoot, theme::kPicture,   {192, 0, 2, 404}, {}, art::RaidSeparator},
    {kHint,    kRoot, theme::kHint,      {220, 0, 600, 76}},
    {kDetails, kRoot, theme::kParagraph, {220, 80, 600, 90}},
    {kUnnamed, kRoot, theme::kRule,      {220, 178, 600, 1}},
    {kUnnamed, kRoot, theme::kHeading,   {220, 188, 600, 24}, strings::RaidUsedDisks},
    {kDisks,   kRoot, theme::kGroup,     {220, 220, 600, 184}},
};
// clang-format on

class VolumePopup : public setup::Popup {
 public:
  // Asks the driver for its volumes once and keeps the answer, so the buttons can hold plain
  // indices into volumes_ that stay valid while the popup is open.
  explicit VolumePopup(const RaidDriver& driver)
      : Popup(kWidth, kHeight, kVolumeLayout), volumes_(driver.ListVolumes()) {
    title().SetText(strings::RaidVolumesTitle);
    Node(kHint).SetValue(
        FormatWideString(engine::GetText(strings::RaidVolumesHint), driver.FormTitle()));
    for (size_t place = 0; place < volumes_.size(); ++place) AddVolumeButton(place);
    AddButton(strings::Ok, [this] { Close(); });
    // FillRaidVolumeDetails indexes volumes_ without a check, so with no volumes the details and
    // the disk list are left empty.
    if (!volumes_.empty()) FillRaidVolumeDetails(0);
  }

 private:
  static constexpr int kWidth = 820;
  static constexpr int kHeight = 404;
  static constexpr Box kFirstButton{10, 0, 160, theme::kButtonHeight};
  static constexpr int kButtonPitch = theme::kButtonHeight + kLineGap;
  static constexpr int kBarWidth = 3;

  void AddVolumeButton(size_t place) {
    Box box = kFirstButton;
    box.y = static_cast<int>(place) * kButtonPitch;
    AddToBody(theme::kButton, box).SetValue(volumes_[place].name).OnActivate([this, place] {
      FillRaidVolumeDetails(place);
    });
    // The bar compares its own place with shown_ when its state is asked for, so moving the
    // highlight takes no more than a new shown_ and a refresh.
    AddToBody(theme::kAccentBar, {0, box.y, kBarWidth, box.height}).SetStateSource([this, place] {
      return place == shown_ ? ui::ItemState::Normal : ui::ItemState::Hidden;
    });
  }

  void FillRaidVolumeDetails(size_t place) {
    shown_ = place;
    const RaidVolume& volume = volumes_[place];
    Node(kDetails).SetValue(
        DescribeVolume(volume) + u'\n' +
        FormatWideString(engine::GetText(strings::RaidVolumeStatus), volume.status));
    BuildRaidDiskList(Node(kDisks), volume.members);
    Refresh();
  }

  std::vector<RaidVolume> volumes_;
  size_t shown_ = 0;
};

}  // namespace

// Works from the width of the group, which must be final by now. A gap is added before dividing
// because the last column needs none after it: a width of 600 gives a pitch of 304 and lines of
// 296, and 296 + 8 + 296 = 600.
void BuildRaidDiskList(PageNode& list, std::span<const RaidDisk> disks, DiskMark mark) {
  list.RemoveChildren();
  const int pitch = (list.box().width + kLineGap) / kColumns;
  const int width = pitch - kLineGap;
  const int check_left = width - kCheckSize - kLineGap;
  const int text_right = mark == DiskMark::Check ? check_left : width - kLineGap;
  int place = 0;
  for (const RaidDisk& disk : disks) {
    // Fills row by row: in a group 600 wide the fourth disk, place 3, goes to x 304 and y 62.
    PageNode& line = list.Append(mark == DiskMark::Check ? kDiskTile : kInsetCard,
                                 {place % kColumns * pitch,
                                  place / kColumns * (kLineHeight + kLineGap), width, kLineHeight});
    ++place;
    line.Append(theme::kPicture, kDiskPicture).SetAttribute(Attribute::Image, art::RaidDisk);
    line.Append(kDiskText, {kDiskTextLeft, 0, text_right - kDiskTextLeft, kLineHeight})
        .SetValue(disk.description);
    if (mark != DiskMark::Check) continue;
    line.Append(theme::kPicture,
                {check_left, (kLineHeight - kCheckSize) / 2, kCheckSize, kCheckSize})
        .SetAttribute(Attribute::Image, art::SmallCheck);
  }
}

bool ConfirmRaidCreation(StringId warning, std::span<const RaidDisk> disks) {
  // The reference outlives RunModal, so the answer can still be read after the popup has closed.
  const auto popup = MakeRef<ConfirmPopup>(warning, disks);
  popup->RunModal();
  return popup->confirmed();
}

void ShowRaidResult(const RaidVolume& volume) { MakeRef<ResultPopup>(volume)->RunModal(); }

void ShowRaidVolumes(const RaidDriver& driver) { MakeRef<VolumePopup>(driver)->RunModal(); }

}  // namespace tools
