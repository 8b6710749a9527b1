#pragma once

#include <optional>
#include <vector>

#include "engine/textui/objects/popup.h"
#include "engine/textui/objects/subtitle_control.h"

namespace textui {

// A popup with a message and a row of buttons or a progress bar. Over the graphical setup it puts
// the screen back when it goes; anywhere else it stays visible until something draws over it.
class TextMessageBox : public TextPopup {
 public:
  struct Content {
    TextView title;
    TextView message;
    MessageBoxType type = {};
    TextView hint = {};
    uint8_t style = 0;
    std::vector<Text> custom_buttons = {};
  };

  explicit TextMessageBox(Content content);
  ~TextMessageBox() override;

  // None of these changes the size of the box.
  void SetMessage(TextView message) { message_.SetText(message); }
  void SetHint(TextView hint) { hint_ = hint; }
  void SetPercentage(uint64_t percentage);

  // Set once a button or Esc has answered.
  std::optional<uint8_t> choice() const { return choice_; }

  // Also flushes.
  void Draw() override;
  bool HandleAction(Action& action) override;

 private:
  void Arrange(TextView message);
  int ButtonColumn(int index, int label_width) const;
  void DrawButtons() const;
  void DrawProgressBar() const;

  MessageBoxButtons buttons_;
  std::vector<Text> labels_;
  Text hint_;
  SubtitleControl message_;
  int selected_ = 0;
  int percentage_ = 0;
  std::optional<uint8_t> choice_;
  SavedScreen saved_screen_;
};

}  // namespace textui
