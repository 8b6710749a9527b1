#pragma once

#include "engine/textui/controls/page_control.h"

// The controls that have no value of their own.
namespace textui {

// A subtitle of a form.
class HeadingControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  void DrawContent() override;
  bool TakesFocus() const override { return false; }
};

// A prompt, and a second text in the value column.
class TextControl : public PageControl {
 public:
  using PageControl::PageControl;

  int ControlHeight() const override;

 private:
  void DrawContent() override;
  bool TakesFocus() const override { return false; }
  CellRect PromptArea() const override { return AreaBeforeValue(); }

  Text SecondText() const;
};

// A prompt that takes the focus and Enter, and does nothing with it.
class LabelControl : public PageControl {
 public:
  using PageControl::PageControl;

 protected:
  virtual void Activate() {}

 private:
  void DrawContent() override { DrawPrompt(ValueColour()); }
  bool HandleInput(Action& action) override;
};

// Sends its configuration string and calls its driver.
class ActionControl : public LabelControl {
 public:
  using LabelControl::LabelControl;

 private:
  void Activate() override;
  bool Refresh() override;
};

// Loads one default store into the controls of its page.
class ResetControl : public LabelControl {
 public:
  using LabelControl::LabelControl;

 private:
  void Activate() override;
};

// "► prompt", which opens another page.
class SubmenuControl : public LabelControl {
 public:
  using LabelControl::LabelControl;

 private:
  void DrawContent() override;
  void Activate() override;
};

}  // namespace textui
