#pragma once

#include <string>

#include "platform/singleton.h"
#include "platform/variables/setup_variable.h"
#include "tests/host/board/board_fixture.h"
#include "tests/host/ui_runtime/visible_texts.h"

// The reference board with the driver, used as a person would: by what is written on the screen.
//
//   EnterSetup();
//   OpenPage({u"Advanced", u"SATA Configuration"});
//   Choose(u"SATA Mode", u"RAID");
//   Press(Key::F10);
//
// A step that cannot be done fails the test and lists the texts on the screen.
class SetupTest : public BoardTest {
 protected:
  // The machine has one boot disk, "UEFI OS".
  SetupTest();

  // Its loader notes the label in `booted_` and never returns. The next Reboot finds the drive.
  fake::Drive& AddBootDrive(fake::Drive::Bus bus, Text label);

  // Starts the driver and the boot flow, and returns during the wait for a hot key.
  // `prepare` runs between the two.
  void PowerOn(std::function<void()> prepare = [] {});
  // PowerOn, DEL, and wait for the first screen.
  void EnterSetup();
  // Switches off and on again, as far as the board's POST.
  void Reboot();

  // ---- Reading. Texts that a popup only dims count as shown.

  static bool Shows(TextView text) { return ui::IsTextShown(text); }
  void WaitFor(TextView text);
  // Waits for any of these, and gives the one that appeared, or nothing.
  Text AwaitAnyOf(std::initializer_list<TextView> texts, Duration limit = kPatience);
  // The rightmost text of the row with this prompt.
  Text ValueOf(TextView prompt);
  // The first text of the focused item's setup row, or of the item itself outside a row.
  static Text FocusedText();
  // Whether the control that shows this text takes input.
  static bool IsEnabled(TextView text);
  // Kept as build/screens/NAME.png.
  void Screenshot(const std::string& name);

  // ---- The pointer

  void ClickText(TextView text);
  // A tab, then the links that lead on from it.
  void OpenPage(std::initializer_list<TextView> path);

  // ---- The keyboard

  void FocusRow(TextView prompt);
  // Enter on the row: follows a link, or flips a checkbox.
  void Activate(TextView prompt);
  void Choose(TextView prompt, TextView option);
  void TypeInto(TextView prompt, TextView text);

  // Lets animations finish.
  void Settle() { RunFor(Milliseconds(600)); }

  static SetupVariable StoredSettings();
  static void StoreSettings(const SetupVariable& settings);
  static SetupVariable& EditedSettings();
  // As the reset that enables the network stack for an update leaves the board: the next power-on
  // opens the update utility.
  static void PrepareToOpenUtility();

  std::vector<Text> booted_;

 private:
  static std::string DescribeScreen();
};
