/*
 * Lists drives and the entries of one folder, and hands the file that the user picks to
 * OnFileChosen. The description given to the constructor supplies the texts, the file patterns and
 * which drives to offer. `folder_` is the current folder, ending in a backslash, and `listing_`
 * holds its entries; OpenFolder replaces both together with the visible lines, so a row number in
 * the file list is an index into `listing_`. ChooseEntry either walks to another folder through
 * Browse or reports the full path of a file.
 */
#include "tools/files/browser_page.h"

#include <algorithm>
#include <optional>

#include "art/files.h"
#include "build_settings.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "platform/formats/firmware_stamp.h"
#include "setup/frame/main_screen.h"
#include "setup/popups/message_box.h"
#include "setup/theme.h"
#include "strings/files.h"
#include "ui/widgets/containers/page_container.h"

namespace tools {
namespace {

namespace theme = setup::theme;
using setup::kRoot;
using setup::kUnnamed;
using setup::PageNode;
using ui::Attribute;
using ui::ChangeEvent;
using ui::ChangeKind;

constexpr int kPadding = 16;
constexpr int kListTop = 42;
constexpr int kListHeight = 10 * theme::kControlHeight;
constexpr int kFactHeight = 22;

constexpr setup::Style kList{.base = &theme::kListBox,
                             .attributes = {{Attribute::ListFitsRows, false},
                                            {Attribute::TextSize, 14},
                                            {Attribute::ListFillColour, theme::kField}}};
// A click marks an entry, as the arrows do; Enter or a second click opens it.
constexpr setup::Style kFileListStyle{.base = &kList,
                                      .attributes = {{Attribute::ChooseOnSecondClick, true}}};
constexpr setup::Style kFooter{.base = &theme::kGroup,
                               .attributes = {{Attribute::Background, theme::kPanel}}};

// Padded by its width and not by its characters, so that the names line up in any font.
Text AlignRight(const Text& text) {
  constexpr int kColumnWidth = 96;
  const int width = setup::MeasureWidth(text, kList);
  // The width of one blank, taken as what it adds between two digits. It is at least 1, because
  // the next line divides by it.
  const int blank =
      std::max(setup::MeasureWidth(u"0 0", kList) - setup::MeasureWidth(u"00", kList), 1);
  // Rounds to the nearest number of blanks. A text 40 wide with blanks of 5 gets (96 - 40 + 2) / 5
  // = 11 of them and ends at 95. A text wider than the column still gets one.
  return Text(std::max((kColumnWidth - width + blank / 2) / blank, 1), u' ') + text;
}

Text FormatEntry(const File::Info& entry) {
  const efi::Time& time = entry.ModificationTime;
  const Text size = entry.IsFolder() ? u"<DIR>" : FormatWideString(u"%d", entry.FileSize);
  return FormatWideString(u"%02d/%02d/%d %02d:%02d%s        %s", time.Month, time.Day, time.Year,
                          time.Hour, time.Minute, AlignRight(size), entry.name);
}

// The root is its own parent.
Text ParentOf(const Text& folder) {
  // Starts before the closing backslash, which would otherwise be the one found: `fs0:\a\b\` gives
  // `fs0:\a\`. In `fs0:\` nothing is left to find, and the folder itself is returned. The folder
  // must have at least two characters.
  const size_t separator = folder.rfind(u'\\', folder.size() - 2);
  return separator == Text::npos ? folder : folder.substr(0, separator + 1);
}

}  // namespace

BrowserPage::BrowserPage(const Description& description, FileSystemList file_systems)
    : Screen(Kind::Page, {}),
      file_systems_(std::move(file_systems)),
      patterns_(description.patterns) {
  // clang-format off
  static constexpr setup::LayoutRow kLayout[] = {
      {kUnnamed,     kRoot,       theme::kPicture, {20, 55, 18, 18}, {}, art::FolderIcon},
      {kPathLine,    kRoot,       theme::kBody,    {46, 50, 958, 28}},
      {kRunningCard, kRoot,       theme::kCard,    {12, 100, 494, 120}},
      {kSideCard,    kRoot,       theme::kCard,    {518, 100, 494, 120}},
      {kDriveCard,   kRoot,       theme::kCard,    {12, 232, 280, 346}},
      {kDriveList,   kDriveCard,  kList,           {kPadding, kListTop, 248, kListHeight}},
      {kFolderCard,  kRoot,       theme::kCard,    {304, 232, 708, 346}},
      {kFileList,    kFolderCard, kFileListStyle,  {kPadding, kListTop, 676, kListHeight}},
      {kHelpCard,    kRoot,       theme::kCard,    {12, 590, 1000, 106}},
      {kHelpText,    kHelpCard,   theme::kHint,    {kPadding, 40, 968, 60}},
      {kUnnamed,     kRoot,       kFooter,         {0, 708, 1024, 60}},
      {kUnnamed,     kRoot,       theme::kRule,    {0, 708, 1024, 1}},
      {kExit,        kRoot,       theme::kButton,  {882, 721, theme::kButtonWidth}, strings::LeaveTool},
  };
  // clang-format on
  root().SetAttribute(Attribute::NavigationMode, ui::NavigationMode::TabCycle);
  setup::AddBrandHeader(root(), description.title);
  BuildLayout(root(), kLayout);
  AddCardHeading(Node(kDriveCard), art::DriveIcon, strings::DriveHeading);
  AddCardHeading(Node(kFolderCard), art::FolderIcon, strings::FolderHeading);
  AddCardHeading(Node(kHelpCard), art::KeysIcon, strings::KeysHeading);
  Node(kHelpText).SetText(description.help);
  // The temporary reference keeps the page alive until OnBack returns, even if the call closes it.
  // The file list's handler below does the same.
  Node(kExit).OnActivate([this] { Ref<BrowserPage>(this)->OnBack(); });

  // Read from the member, since the parameter has been moved from. The Select handler keeps this
  // span and not copies of the drives, so the drives it views must stay in place while the page is
  // in use.
  const std::span<const Drive> drives = (file_systems_.*description.drives)();
  ui::OptionList names;
  for (const Drive& drive : drives) names.entries.push_back(drive.*description.drive_text);
  Node(kDriveList).SetFormat(std::move(names)).SetVisible(!drives.empty());
  // Enter goes on into the drive's files; after a click the keys stay in the list of drives.
  Node(kDriveList).On(ChangeKind::Select, [this, drives](ChangeEvent& event) {
    const std::optional<uint64_t> index = event.value.AsNumber();
    // A selection that carries no number names no drive and is ignored.
    if (!index) return;
    Node(kDriveList).SetValue(*index);
    if (event.IsClick()) return OpenFolder(drives[*index].name);
    Browse(drives[*index].name);
  });
  Node(kFileList).SetVisible(!drives.empty()).OnNumber([this](uint64_t index) {
    Ref<BrowserPage>(this)->ChooseEntry(index);
  });

  // Without drives both lists are hidden, but the path line still needs a folder to show.
  folder_ = drives.empty() ? u"fs0:\\" : drives.front().name;
  ShowPath(folder_);
  RefreshFileList();
}

void BrowserPage::AddCardHeading(PageNode& card, ui::ImageId icon, StringId heading) {
  card.Append(theme::kPicture, {kPadding, 13, theme::kIconSize, theme::kIconSize})
      .SetAttribute(Attribute::Image, icon);
  card.Append(theme::kHeading, {kPadding + theme::kIconSize + 8, 10, 220, 24}).SetText(heading);
}

void BrowserPage::ShowFirmware(PageNode& card, ui::ImageId icon, StringId heading,
                               const FirmwareTexts& texts) {
  // Empties the card first, so that it can be filled again with other texts.
  card.RemoveChildren();
  AddCardHeading(card, icon, heading);
  int y = kListTop;
  const auto add_line = [&](StringId label, const Text& value) {
    card.Append(theme::kBody, {kPadding, y, card.box().width - 2 * kPadding, kFactHeight})
        .SetValue(engine::GetText(label) + value);
    // The three lines start at 42, 64 and 86 and end at 108, inside the card's height of 120.
    y += kFactHeight;
  };
  add_line(strings::ModelLabel, texts.model);
  add_line(strings::VersionLabel, texts.version);
  add_line(strings::DateLabel, texts.date);
}

void BrowserPage::ShowCurrentBiosInfo(TextView model) {
  ShowFirmware(
      Node(kRunningCard), art::ChipIcon, strings::FlashHeading,
      {Text(model), FormatWideString(u"%04d", FirmwareVersion()), build_settings::kFirmwareDate});
}

void BrowserPage::ShowPath(TextView path) {
  Node(kPathLine).SetValue(engine::GetText(strings::FilePathLabel).append(path));
}

void BrowserPage::FocusByDefault() {
  // The drive list cannot take the focus when it is hidden for lack of drives; the root takes it
  // then.
  if (!Node(kDriveList).Focus()) root().Focus();
}

// A folder that cannot be read leaves the page as it is.
void BrowserPage::OpenFolder(Text folder) {
  Result<DirectoryListing> listing = file_systems_.ListDirectory(folder, patterns_);
  if (!listing) return;
  // Nothing is changed until the listing has been read, so the folder, its entries and the rows on
  // screen keep matching.
  folder_ = std::move(folder);
  listing_ = std::move(*listing);

  ui::OptionList lines;
  for (const File::Info& entry : listing_) lines.entries.push_back(FormatEntry(entry));
  // Marks the first entry. An empty list is closed to the focus.
  Node(kFileList).SetFormat(std::move(lines)).SetValue(0).SetFocusable(!listing_.empty());
  ShowPath(folder_);
  Refresh();
}

void BrowserPage::Browse(Text folder) {
  OpenFolder(std::move(folder));
  // Runs even if the folder could not be read; the focus then goes to the entries of the old one.
  Node(kFileList).Focus();
}

void BrowserPage::ChooseEntry(size_t index) {
  const File::Info& entry = listing_[index];
  // Handled before a path is built, so that going up shortens the path and does not append to it.
  if (entry.name == u"..") return Browse(ParentOf(folder_));

  const Text path = folder_ + entry.name + (entry.IsFolder() ? u"\\" : u"");
  // The path must stay shorter than the capacity; for a folder the closing backslash counts too.
  if (path.size() >= FileSystemList::kPathCapacity) return setup::ShowError(strings::PathTooLong);
  if (entry.IsFolder()) return Browse(path);
  Node(kFileList).SetValue(index);
  OnFileChosen(path);
}

}  // namespace tools
