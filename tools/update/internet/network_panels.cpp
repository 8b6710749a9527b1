#include "tools/update/internet/network_panels.h"

#include <algorithm>

#include "art/internet.h"
#include "engine/core/strings/hii_strings.h"
#include "setup/theme.h"
#include "strings/files.h"
#include "strings/internet.h"
#include "strings/textui.h"

namespace tools {
namespace {

namespace theme = setup::theme;
using setup::kRoot;
using setup::kUnnamed;
using ui::Attribute;

constexpr setup::Box kRequestLine{0, 0, setup::Popup::kBodyWidth, 24};
constexpr int kBelowRequest = 40;
constexpr int kRowPitch = 44;

constexpr int kTileWidth = 160;
constexpr int kTilePitch = 176;
constexpr int kTileHeight = 124;

constexpr int kOctetWidth = 60;
constexpr int kOctetPitch = 80;
constexpr uint8_t kHighestUnicastOctet = 223;
// Any three digits can be typed, and are then limited.
constexpr ui::NumberFormat kOctetFormat{{.minimum = 0, .maximum = 999}};

constexpr ui::TextLimits kLoginLimits{.maximum = net::PppoeConfig::kLongestText};

constexpr setup::Style kAccountField{
    .base = &theme::kEditField,
    .attributes = {{Attribute::CommitOnLeave, true}, {Attribute::TypesSigns, true}}};
constexpr setup::Style kPasswordField{.base = &theme::kEditField,
                                      .value = ui::ValueType::Password,
                                      .attributes = {{Attribute::ReportsPassword, true}}};
constexpr setup::Style kOctetField{.base = &theme::kEditField,
                                   .value = ui::ValueType::U16,
                                   .attributes = {{Attribute::CommitOnLeave, true}}};

enum NoteKey : setup::NodeKey { kFileName = 1 };

constexpr int kNoteHeight = 108;
// clang-format off
constexpr setup::LayoutRow kNoteLayout[] = {
    {kUnnamed,  kRoot, theme::kPicture,   {0, 2, 48, 48},    StringId::None, art::DownloadIcon},
    {kUnnamed,  kRoot, theme::kBody,      {68, 0, 444, 24},  strings::LatestFile},
    {kFileName, kRoot, theme::kFigure,    {68, 26, 444, 24}},
    {kUnnamed,  kRoot, theme::kParagraph, {68, 64, 444, 44}, strings::DownloadQuestion},
};
// clang-format on

}  // namespace

ConnectionTypePanel::ConnectionTypePanel(PanelAction use_dhcp, PanelAction use_pppoe,
                                         PanelAction use_fixed_ip)
    : Popup(kBodyWidth, kBelowRequest + kTileHeight) {
  title().SetText(strings::NetworkConnection);
  AddToBody(theme::kBody, kRequestLine).SetText(strings::SelectConnectionType);
  const auto tile = [this](int place) -> setup::PageNode& {
    return AddToBody(ChoiceTiles::kStyle,
                     {place * kTilePitch, kBelowRequest, kTileWidth, kTileHeight});
  };
  tiles_.Add(tile(0), strings::Dhcp, art::DhcpTile, std::move(use_dhcp));
  tiles_.Add(tile(1), strings::Pppoe, art::PppoeTile, std::move(use_pppoe));
  tiles_.Add(tile(2), strings::FixedIp, art::FixedIpTile, std::move(use_fixed_ip));
  tiles_.ControlNext(AddButton(strings::NextChoice, [this] { tiles_.ActOnMarked(); }));
  AddButton(strings::Cancel, [this] { Close(); });
}

EntryPanel::EntryPanel(StringId heading, StringId request, PanelAction back)
    : Popup(kBodyWidth, 0), back_(std::move(back)) {
  title().SetText(heading);
  AddToBody(theme::kBody, kRequestLine).SetText(request);
}

int EntryPanel::AddRow(StringId label) {
  const int top = kBelowRequest + row_count_++ * kRowPitch;
  SetBodyHeight(top + kFieldHeight);
  AddToBody(theme::kBody, {0, top, kFieldLeft - theme::kMargin, kFieldHeight}).SetText(label);
  return top;
}

setup::PageNode& EntryPanel::AddField(const setup::Style& style, setup::Box box) {
  fields_.push_back(&AddToBody(style, box));
  return *fields_.back();
}

void EntryPanel::AddButtons(PanelAction accept) {
  AddButton(strings::PreviousPanel, back_);
  AddButton(strings::NetworkOk, [this, accept = std::move(accept)] {
    for (setup::PageNode* field : fields_) field->item()->HandleAction(ui::ActionKind::Select);
    accept();
  });
}

void EntryPanel::OnBack() { back_(); }

PppoePanel::PppoePanel(PanelAction back, std::function<void(TextView, TextView)> connect)
    : EntryPanel(strings::Pppoe, strings::EnterPppoeLogin, std::move(back)) {
  const auto add = [this](StringId label, const setup::Style& style) -> setup::PageNode& {
    return AddField(style, {kFieldLeft, AddRow(label), kBodyWidth - kFieldLeft, kFieldHeight})
        .SetFormat(kLoginLimits);
  };
  add(strings::PppoeAccount, kAccountField)
      .SetValueSource([this] { return account_; })
      .On(ui::ChangeKind::Select, [this](ui::ChangeEvent& event) {
        if (const Text* entered = event.value.AsText()) account_ = *entered;
      });
  add(strings::PppoePassword, kPasswordField)
      .On(ui::ChangeKind::Select, [this](ui::ChangeEvent& event) {
        if (const Text* entered = event.value.AsText()) password_ = SecretText(*entered);
      });
  AddButtons([this, connect = std::move(connect)] { connect(account_, password_); });
}

FixedAddressPanel::FixedAddressPanel(FixedAddresses& addresses, PanelAction back,
                                     PanelAction connect)
    : EntryPanel(strings::FixedIp, strings::EnterAddresses, std::move(back)) {
  AddAddress(strings::StationAddress, addresses.station, kHighestUnicastOctet);
  AddAddress(strings::SubnetMask, addresses.subnet_mask, UINT8_MAX);
  AddAddress(strings::DefaultGateway, addresses.gateway, kHighestUnicastOctet);
  AddAddress(strings::PrimaryDnsServer, addresses.dns_server, kHighestUnicastOctet);
  AddButtons(std::move(connect));
}

void FixedAddressPanel::AddAddress(StringId label, efi::Ipv4Address& address,
                                   uint8_t highest_first_octet) {
  constexpr int kDotWidth = 12;
  const int top = AddRow(label);
  int left = kFieldLeft;
  for (uint8_t& octet : address) {
    const bool is_first = &octet == &address.front();
    if (!is_first) {
      AddToBody(theme::kFigure, {left - kDotWidth, top, kDotWidth, kFieldHeight}).SetValue(u".");
    }
    const uint64_t highest = is_first ? highest_first_octet : UINT8_MAX;
    setup::PageNode& field = AddField(kOctetField, {left, top, kOctetWidth, kFieldHeight});
    field.SetFormat(kOctetFormat)
        .SetValue(octet)
        .OnNumber([&octet, &field, highest](uint64_t typed) {
          octet = std::min(typed, highest);
          field.SetValue(octet);
        });
    left += kOctetPitch;
  }
}

NotePanel::NotePanel(TextView file_name, PanelAction download)
    : Popup(kBodyWidth, kNoteHeight, kNoteLayout) {
  title().SetText(strings::NoteTitle);
  Node(kFileName).SetValue(Text(file_name));
  AddButton(strings::NetworkOk, std::move(download));
  AddButton(strings::Cancel, [this] { Close(); });
}

ResultPanel::ResultPanel(StringId first_line, StringId second_line) : Popup(kBodyWidth, 0) {
  title().SetText(first_line);
  const int height = MeasureHeight(engine::GetText(second_line), theme::kParagraph, kBodyWidth);
  SetBodyHeight(height);
  AddToBody(theme::kParagraph, {0, 0, kBodyWidth, height}).SetText(second_line);
  AddButton(strings::NetworkOk, [this] { Close(); });
}

}  // namespace tools
