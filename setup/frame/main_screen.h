#pragma once

#include "setup/screens/screen.h"

namespace setup {

// The header picture with the maker's logo, unless the board hides it, and a title beside it.
void AddBrandHeader(PageNode& root, StringId title);

// What the advanced frame and the simple page have in common: the header with the clock and a row
// of tools, the bar of commands and the version line at the foot, and the keys that work on both.
class MainScreen : public Screen {
 public:
  // What is left between the two.
  static constexpr int kContentTop = 88;
  static constexpr int kContentBottom = 704;

 protected:
  MainScreen(StringId title, Layout content);

  // After the language button, from left to right.
  void AddTool(StringId text, ui::ImageId icon, StringId tooltip, std::function<void()> action);
  void AddTuningWizardTool();
  // From left to right, packed against the right edge.
  PageNode& AddCommand(StringId text, ui::ImageId icon, std::function<void()> action);
  void AddFaqCommand();

  void OnHotKey(textui::HotKey key) override;
  bool CloseInnerBox() override;

 private:
  PageNode* tools_;
  PageNode* commands_;
  PageNode* faq_card_ = nullptr;
};

}  // namespace setup
