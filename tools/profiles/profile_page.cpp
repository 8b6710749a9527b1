#include "tools/profiles/profile_page.h"

#include "art/files.h"
#include "build_settings.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "setup/board/board_info.h"
#include "setup/popups/common_popups.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/files.h"
#include "tools/files/browser_page.h"
#include "tools/profiles/settings_listing.h"

namespace tools {
namespace {

using engine::GetText;

constexpr size_t kLongestName = 20;

void Tell(StringId message) { setup::ShowMessageBoxIds(strings::ProfileTitle, message); }

Text DescribeVerdict(ProfileVerdict verdict) {
  const auto failure = [](StringId reason) {
    return GetText(strings::ProfileNotLoaded) + u" \n" + GetText(reason);
  };
  switch (verdict) {
    case ProfileVerdict::Done:
      return GetText(strings::ProfileLoaded);
    case ProfileVerdict::Damaged:
      return failure(strings::ProfileDamaged);
    case ProfileVerdict::OtherPlatform:
      return failure(strings::ProfileOtherPlatform);
    case ProfileVerdict::OtherProcessor:
      return failure(strings::ProfileOtherProcessor);
  }
  return GetText(strings::ProfileNotLoaded);
}

// As after restoring the user's defaults: any setting may have changed, and the tuning profile came
// together with its mode, which is therefore not a customised one.
void NoteSettingsReplaced() {
  engine::TheEngineState().RequestReset();
  setup::ReadOcModeSettings();
}

// Empty when the user gives none. A name that the field's limit cut after a word ends in a space,
// which would otherwise stand before the file's extension.
Text AskForName(StringId prompt) {
  char16_t entered[kLongestName + 1] = {};
  setup::ShowEditBox(engine::EngineHiiHandle(), strings::ProfileTitle, prompt, entered);
  Text name = entered;
  name.erase(name.find_last_not_of(u' ') + 1);
  return name;
}

class ProfilePage : public BrowserPage {
 public:
  ProfilePage(FileSystemList file_systems, ProfileCallback callback)
      : BrowserPage({.title = strings::ProfileTitle,
                     .help = strings::ProfileKeys,
                     .patterns = {u".cmo", u".CMO"},
                     .drives = &FileSystemList::usb_drives,
                     .drive_text = &Drive::name},
                    std::move(file_systems)),
        callback_(callback) {
    ShowCurrentBiosInfo(build_settings::kBoardModel);
    AddCardHeading(Node(kSideCard), art::FileIcon, strings::ProfileShortTitle);
    Node(kSideCard)
        .Append(setup::theme::kParagraph, {16, 43, 462, 66})
        .SetText(strings::ProfilePurpose);
  }

 private:
  void OnBack() override { ConfirmLeaveProfilePage(); }
  void OnFileChosen(const Text& path) override { LoadOcProfileFile(path); }

  void ConfirmLeaveProfilePage() {
    if (setup::ShowMessageBoxText(GetText(strings::LeaveProfileQuestion), {},
                                  MessageBoxButtons::OkCancel)) {
      Close();
    }
  }

  bool OnKey(const KeyRecord& key) override {
    if (key.scan_code == efi::ScanCode::Escape) {
      ConfirmLeaveProfilePage();  // With a modifier held.
    } else if (key.scan_code != efi::ScanCode::F2) {
      return false;
    } else if (key.modifiers() & efi::kEitherControl) {
      SaveListing();
    } else {
      SaveProfile();
    }
    return true;
  }

  void LoadOcProfileFile(const Text& path) {
    if (!setup::ShowMessageBoxIds(strings::ProfileTitle, strings::LoadProfileQuestion,
                                  MessageBoxButtons::OkCancel)) {
      return;
    }
    Result<Buffer> profile = file_systems().ReadWholeFile(path);
    if (!profile) return Tell(strings::ProfileNotRead);
    size_t size = profile->size();
    void* data = profile->data();
    const ProfileVerdict verdict = callback_(ProfileRequest::Load, &size, &data);
    if (verdict == ProfileVerdict::Done) NoteSettingsReplaced();
    setup::ShowMessageBoxText(GetText(strings::ProfileTitle), DescribeVerdict(verdict));
  }

  void SaveProfile() {
    const Text name = AskForName(strings::SaveProfilePrompt);
    if (name.empty()) return;
    size_t size = 0;
    void* data = nullptr;
    if (callback_(ProfileRequest::Save, &size, &data) != ProfileVerdict::Done) data = nullptr;
    const Bytes profile = BytesAt(data, size);
    if (profile.empty()) return Tell(strings::ProfileNotSaved);
    SaveSettingsFile(name + u".CMO", profile);
  }

  void SaveListing() {
    const Text name = AskForName(strings::SaveListingPrompt);
    if (name.empty()) return;
    const Text listing = WriteSettingsText();
    if (!listing.empty()) SaveSettingsFile(name + u"_setting.txt", ElementBytes(listing));
  }

  void SaveSettingsFile(const Text& name, Bytes contents) {
    const Text path = folder() + name;
    if (path.size() >= FileSystemList::kPathCapacity) return Tell(strings::PathTooLong);
    const WriteOutcome outcome = file_systems().ReplaceFile(path, contents);
    RefreshFileList();
    if (outcome == WriteOutcome::NotWritten) return Tell(strings::ProfileNotSaved);
    if (outcome == WriteOutcome::NotCreated) {
      setup::ShowMessageBoxIds(strings::ProfileShortTitle, strings::DriveNotWritable);
      return;
    }
    setup::ShowMessageBoxText(GetText(strings::ProfileSavedTitle),
                              FormatWideString(GetText(strings::ProfileSavedAs), path));
  }

  ProfileCallback callback_;
};

}  // namespace

Status ProfileService::LaunchOcProfile(ProfileCallback callback) {
  // The protocol outlives the graphical setup.
  if (!setup::Screens().TopScreen()) return Status::LoadError;
  FileSystemList file_systems = FileSystemList::EnumerateFileSystems();
  if (file_systems.usb_drives().empty()) {
    setup::ShowMessageBoxIds(strings::ProfileCannotLaunch, strings::ProfileNeedsDrive);
    return Status::LoadError;
  }
  MakeRef<ProfilePage>(std::move(file_systems), callback)->RunModal();
  return Status::Success;
}

}  // namespace tools
