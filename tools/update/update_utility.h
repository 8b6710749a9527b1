#pragma once

#include <functional>

#include "tools/files/browser_page.h"

namespace tools {

class FlashDriver;
class UpdateUtility;

// How the utility reaches the internet update: the network page's own, or a test's.
struct InternetUpdate {
  // False when the user will not have the network enabled.
  std::function<bool()> enable_network_stack;
  // Opens the network page over the utility.
  std::function<void(UpdateUtility&)> start;
  // What the internet button says.
  std::function<bool()> is_online;
};

// The firmware update utility's page, and the one way from an image to the reset.
class UpdateUtility : public BrowserPage {
 public:
  enum class ImageSource { File, Download };

  explicit UpdateUtility(InternetUpdate internet);

  // Shows the page, flashes a capsule that this boot was given, and else asks for the method.
  void Enter();

  // Given the name under which an image is published ("MODEL-ORVO-VERSION.CAP"), once the image
  // has passed every check and before the user is asked.
  using OnChecked = std::function<void(const Text& file_name)>;

  // Closes whatever covers the page; validates and checks the image, asks, flashes and resets.
  // Returns only after a refusal or a failure, which the user has been told of. `path` names the
  // file that the image was read from.
  void InstallImage(Bytes image, ImageSource source, TextView path = {},
                    const OnChecked& on_checked = {});

 private:
  enum OwnKey : setup::NodeKey { kStatusCard = kFirstFreeKey, kProgressBar };

  void OnFileChosen(const Text& path) override;
  void OnBack() override;
  void ConfirmLeaveUtility();
  void FlashFileSelected(const Text& path);

  void AddSources();
  void AddStatusCard();
  void TryCapsuleFlashAtBoot();
  void ShowNewImageInfo(const FirmwareTexts& image);
  void ShowFlashProcessing(bool processing);
  // Returns only when flashing has failed.
  Status FlashAndReset(FlashDriver& driver);

  InternetUpdate internet_;
  bool offers_internet_ = false;
};

// Opens the utility's page over whatever is shown, as the update utility feature does.
void OpenUpdateUtility(InternetUpdate internet);

}  // namespace tools
