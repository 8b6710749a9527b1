#pragma once

#include "setup/screens/screen.h"
#include "tools/files/file_system_list.h"

namespace tools {

// A whole page on which the user walks drives and folders and picks a file: the frame of the
// update utility and of the profile page.
class BrowserPage : public setup::Screen {
 protected:
  struct Description {
    StringId title;
    StringId help;
    NamePatterns patterns;
    std::span<const Drive> (FileSystemList::*drives)() const;  // Those on offer.
    Text Drive::*drive_text;
  };

  // The nodes that a subclass builds on. Its own keys begin at kFirstFreeKey.
  enum Key : setup::NodeKey {
    kPathLine = 1,
    kRunningCard,
    kSideCard,  // Empty, beside the running firmware's.
    kDriveCard,
    kDriveList,
    kFolderCard,
    kFileList,
    kHelpCard,
    kHelpText,
    kExit,
    kFirstFreeKey,
  };

  struct FirmwareTexts {
    Text model;
    Text version;
    Text date;
  };

  BrowserPage(const Description& description, FileSystemList file_systems);

  // Its path fits a path buffer.
  virtual void OnFileChosen(const Text& path) = 0;

  const FileSystemList& file_systems() const { return file_systems_; }
  // Ends with a backslash.
  const Text& folder() const { return folder_; }

  // Reads the current folder again.
  void RefreshFileList() { OpenFolder(folder_); }
  void ShowPath(TextView path);

  static void AddCardHeading(setup::PageNode& card, ui::ImageId icon, StringId heading);
  // Fills one of the two top cards, in place of what it held.
  static void ShowFirmware(setup::PageNode& card, ui::ImageId icon, StringId heading,
                           const FirmwareTexts& texts);
  void ShowCurrentBiosInfo(TextView model);

 private:
  void FocusByDefault() override;

  void OpenFolder(Text folder);
  void Browse(Text folder);
  void ChooseEntry(size_t index);

  FileSystemList file_systems_;
  NamePatterns patterns_;
  Text folder_;
  DirectoryListing listing_;
};

}  // namespace tools
