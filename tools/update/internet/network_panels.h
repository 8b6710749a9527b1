// The panels of the network page. Each is a popup that only asks or tells, and calls back.
#pragma once

#include <functional>

#include "setup/screens/popup.h"
#include "tools/update/choice_tiles.h"
#include "tools/update/internet/internet_link.h"

namespace tools {

using PanelAction = std::function<void()>;

class ConnectionTypePanel : public setup::Popup {
 public:
  ConnectionTypePanel(PanelAction use_dhcp, PanelAction use_pppoe, PanelAction use_fixed_ip);

 private:
  ChoiceTiles tiles_;
};

// A panel of labelled edit fields, with Back and OK.
class EntryPanel : public setup::Popup {
 protected:
  static constexpr int kFieldLeft = 212;
  static constexpr int kFieldHeight = 32;

  EntryPanel(StringId heading, StringId request, PanelAction back);

  // Returns the row's top.
  int AddRow(StringId label);
  setup::PageNode& AddField(const setup::Style& style, setup::Box box);

  // `accept` runs after every field has reported what it holds.
  void AddButtons(PanelAction accept);

 private:
  void OnBack() override;

  PanelAction back_;
  int row_count_ = 0;
  std::vector<setup::PageNode*> fields_;
};

class PppoePanel : public EntryPanel {
 public:
  PppoePanel(PanelAction back, std::function<void(TextView account, TextView password)> connect);

 private:
  Text account_;
  SecretText password_;
};

class FixedAddressPanel : public EntryPanel {
 public:
  // Edits `addresses` in place.
  FixedAddressPanel(FixedAddresses& addresses, PanelAction back, PanelAction connect);

 private:
  void AddAddress(StringId label, efi::Ipv4Address& address, uint8_t highest_first_octet);
};

class NotePanel : public setup::Popup {
 public:
  NotePanel(TextView file_name, PanelAction download);
};

class ResultPanel : public setup::Popup {
 public:
  ResultPanel(StringId first_line, StringId second_line);
};

}  // namespace tools
