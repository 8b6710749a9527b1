#include "tools/update/internet/internet_update.h"

#include <algorithm>

#include "net/download/zip_member.h"
#include "net/http/http_message.h"
#include "platform/formats/firmware_stamp.h"
#include "platform/singleton.h"
#include "setup/screens/screen_stack.h"
#include "strings/internet.h"
#include "tools/update/internet/download_wait_box.h"
#include "tools/update/internet/network_panels.h"
#include "tools/update/internet/network_stack.h"

// The panels lie over the utility, so it outlives every one of their actions.
namespace tools {
namespace {

InternetLink& Link() { return Singleton<InternetLink>(); }

// In place of the one that is shown.
template <typename Panel, typename... Arguments>
void SwitchNetworkPanel(UpdateUtility& utility, Arguments&&... arguments) {
  utility.Show();
  setup::Open<Panel>(std::forward<Arguments>(arguments)...);
}

// A failed connection has stopped the link already.
enum class NetworkState {
  ConnectionFailed,
  FileNotFound,
  DownloadCancelled,
  DownloadTimedOut,
  AnswerNotRead,
  DownloadTooLarge,
  UpToDate
};

struct ResultLines {
  NetworkState state;
  StringId first_line;
  StringId second_line;
  // After a failure past the connection: a transfer cut off in the middle leaves the connection
  // of no further use.
  bool stops_link;
};

constexpr ResultLines kResults[] = {
    {NetworkState::ConnectionFailed, strings::ConnectionFailed, strings::CheckConnection, false},
    {NetworkState::FileNotFound, strings::FileNotFound, strings::ServerConnectionFailed, true},
    {NetworkState::DownloadCancelled, strings::DownloadCancelled, strings::NothingChanged, true},
    {NetworkState::DownloadTimedOut, strings::DownloadTimedOut, strings::ServerTooSlow, true},
    {NetworkState::AnswerNotRead, strings::AnswerNotRead, strings::NothingChanged, true},
    {NetworkState::DownloadTooLarge, strings::DownloadTooLarge, strings::LargerThanAnyBios, true},
    {NetworkState::UpToDate, strings::Smile, strings::AlreadyUpToDate, false},
};

// What a failed index or download is told as.
NetworkState FailureState(Status status) {
  if (status == Status::Aborted) return NetworkState::DownloadCancelled;
  // The file was there, but the server would not send it at a usable rate.
  if (status == Status::Timeout) return NetworkState::DownloadTimedOut;
  if (status == net::kHttpBodyTooLarge || status == net::kZipMemberTooLarge) {
    return NetworkState::DownloadTooLarge;
  }
  if (net::IsUnreadableAnswer(status)) return NetworkState::AnswerNotRead;
  return NetworkState::FileNotFound;
}

void ShowNetworkState(UpdateUtility& utility, NetworkState state) {
  const ResultLines& result = *std::ranges::find(kResults, state, &ResultLines::state);
  if (result.stops_link) Link().Stop();
  SwitchNetworkPanel<ResultPanel>(utility, result.first_line, result.second_line);
}

// The index and the archive alike: the box shows the progress, and Esc in it ends the transfer.
template <typename Transfer>
auto WithWaitBox(Transfer transfer) {
  DownloadWaitBox box;
  return transfer(InternetLink::TransferWatch{[&](size_t percent) { box.Update(percent); },
                                              [&] { return box.CancelRequested(); }});
}

void DownloadAndFlash(UpdateUtility& utility, const net::IndexRecord& record) {
  utility.Show();
  const Result<Bytes> image = WithWaitBox(
      [&](const InternetLink::TransferWatch& watch) { return Link().Download(record, watch); });
  if (!image) return ShowNetworkState(utility, FailureState(image.status()));
  // Only an image that has passed the checks is kept on the drives, under the product's name.
  utility.InstallImage(*image, UpdateUtility::ImageSource::Download, {},
                       [](const Text& file_name) { Link().KeepCopy(file_name); });
}

void FetchUpdateIndex(UpdateUtility& utility) {
  const Result<net::IndexRecord> newest = WithWaitBox(
      [](const InternetLink::TransferWatch& watch) { return Link().FetchNewestRecord(watch); });
  // An index longer than any index can be is no index, and has nothing to do with a BIOS's size.
  if (newest.status() == net::kHttpBodyTooLarge) {
    return ShowNetworkState(utility, NetworkState::AnswerNotRead);
  }
  if (!newest) return ShowNetworkState(utility, FailureState(newest.status()));
  if (newest->version <= FirmwareVersion()) {
    return ShowNetworkState(utility, NetworkState::UpToDate);
  }
  SwitchNetworkPanel<NotePanel>(
      utility, newest->name, [&utility, record = *newest] { DownloadAndFlash(utility, record); });
}

void FetchIfConnected(UpdateUtility& utility, Status connected) {
  if (IsOk(connected)) return FetchUpdateIndex(utility);
  ShowNetworkState(utility, NetworkState::ConnectionFailed);
}

void AskForConnectionType(UpdateUtility& utility);

void AskForPppoeLogin(UpdateUtility& utility) {
  SwitchNetworkPanel<PppoePanel>(
      utility, [&utility] { AskForConnectionType(utility); },
      [&utility](TextView account, TextView password) {
        FetchIfConnected(utility, Link().ConnectInternet(account, password));
      });
}

void AskForFixedAddresses(UpdateUtility& utility) {
  FixedAddresses& addresses = Link().fixed_addresses();
  SwitchNetworkPanel<FixedAddressPanel>(
      utility, addresses, [&utility] { AskForConnectionType(utility); },
      [&utility, &addresses] { FetchIfConnected(utility, Link().ConnectInternet(addresses)); });
}

void AskForConnectionType(UpdateUtility& utility) {
  SwitchNetworkPanel<ConnectionTypePanel>(
      utility, [&utility] { FetchIfConnected(utility, Link().ConnectInternet()); },
      [&utility] { AskForPppoeLogin(utility); }, [&utility] { AskForFixedAddresses(utility); });
}

void StartInternetUpdate(UpdateUtility& utility) {
  if (!EnableNetworkStack()) return;
  Link().IsConnected() ? FetchUpdateIndex(utility) : AskForConnectionType(utility);
}

}  // namespace

InternetUpdate MakeInternetUpdate() {
  return {EnableNetworkStack, StartInternetUpdate, [] { return Link().IsConnected(); }};
}

}  // namespace tools
