#pragma once

#include <functional>
#include <span>

#include "setup/screens/popup.h"

namespace tools {

// A panel that is sunk into a popup's card.
extern const setup::Style kInsetCard;

// One step of a wizard. A button without an action is not shown.
struct WizardStep {
  std::span<const StringId> titles;  // Of all the steps, in order.
  size_t place = 0;
  StringId heading = StringId::None;
  StringId question = StringId::None;

  std::function<void()> show_volumes = {};
  std::function<void()> back = {};
  std::function<void()> next = {};
  StringId next_text = StringId::None;  // In place of "Next".
  // Asked again after every choice on the page.
  std::function<bool()> next_enabled = [] { return true; };
};

struct WizardChoice {
  StringId text;
  ui::ImageId picture;
  std::function<bool()> is_chosen;
  std::function<void()> choose;
  bool enabled = true;
};

// A choice that stands for one value of a setting, which must outlive the frame.
template <typename T>
WizardChoice ChoiceOf(T& setting, T value, StringId text, ui::ImageId picture,
                      bool enabled = true) {
  return {text, picture, [&setting, value] { return setting == value; },
          [&setting, value] { setting = value; }, enabled};
}

// The popup that holds the wizards: tabs in the header, the list of steps at the left, the page of
// one step beside it, and the buttons. Cancel and Esc close it.
class WizardFrame : public setup::Popup {
 public:
  static constexpr int kPageWidth = 572;
  // Where a page's own content may begin, below the heading and the question.
  static constexpr int kContentTop = 92;

  // Replaces the page. `fill` adds what lies below the question. The focus goes to the first thing
  // that can have it.
  void ShowStep(WizardStep step, const std::function<void(setup::PageNode& page)>& fill);

  // For `fill`: a row of tiles, of which one is marked; and a warning at the foot of the page.
  void AddChoices(std::initializer_list<WizardChoice> choices);
  void AddNote(StringId text);

 protected:
  WizardFrame();

  // From left to right.
  void AddTab(StringId text, std::function<bool()> is_current, std::function<void()> select);

 private:
  // The page's first control, or else the way on: Back is never where a step starts.
  void FocusByDefault() override;
  void AddStepButton(StringId text, std::function<void()> WizardStep::*action);
  void ListSteps();
  void AddTile(const WizardChoice& choice, setup::Box box);

  WizardStep step_;
  setup::PageNode& steps_;
  setup::PageNode& page_;
  setup::PageNode* next_ = nullptr;
  // The focus starts on the first choice of a page that has choices, else on Next.
  bool has_choices_ = false;
  int tab_count_ = 0;
};

}  // namespace tools
