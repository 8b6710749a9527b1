/*
 * Drives the setup utility's "via Internet" update from keyboard to USB drive on a simulated
 * machine, with simulated servers, network controllers and virtual time. The fixture builds a
 * capsule, publishes it in a ZIP with an index that names it, and each test then bends a server, a
 * peer, the drive or the heap. Tests wait for a text on the screen, answer it by keys, and then
 * check the drive's files, the recorded queries and requests, and the flash count. Table tests go
 * through StartRow for a cold start per row, then restore the server state that they change
 * themselves. Replacing the capsule check must follow that restart, and clients must be powered
 * down before the controllers they use.
 */
#include <gmock/gmock.h>
#include <zlib.h>

#include <atomic>
#include <random>

#include "board/forms/factory_settings.h"
#include "build_settings.h"
#include "engine/core/strings/hii_strings.h"
#include "net/download/largest_archive.h"
#include "platform/formats/update_capsule.h"
#include "platform/services.h"
#include "platform/variables/factory_test_mode.h"
#include "platform/variables/network_stack.h"
#include "platform/variables/page_variables.h"
#include "strings/internet.h"
#include "tests/host/net/fake_concentrator.h"
#include "tests/host/net/hex.h"
#include "tests/host/system/fault_rounds.h"
#include "tests/host/system/setup_fixture.h"
#include "tests/host/tools/capsule_builder.h"

// The sanitizer's allocator, which every host test runs under.
extern "C" {
// Returns 0 when the hooks could not be installed, which HeapPeak's constructor turns into a test
// failure.
int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, size_t),
                                              void (*on_free)(const volatile void*));
size_t __sanitizer_get_current_allocated_bytes();
}

namespace {

using fake::IndexGroup;
using fake::Internet;
using testing::ElementsAre;
using testing::Field;

constexpr char kIndex[] = "/firmware/index/public/VELLUM-KA9-ONE.idx";
constexpr char kArchive[] = "/pub/ka9/1002.zip";
// The drive's copy is expected under this name even when the archive calls its member something
// else, as the NOTES.TXT row shows.
constexpr TextView kMember = u"VELLUM-KA9-ONE-ORVO-1002.CAP";
constexpr TextView kQuestion = u"Do you really want to update BIOS?";
constexpr TextView kNotFound = u"File not found!";
constexpr TextView kNotRead = u"The server's answer could not be read.";
constexpr TextView kTooLarge = u"Download too large.";

// Returns 0, the UEFI success status, so a capsule without a signature passes once this is
// installed as the protocol's Check.
uint64_t EFIAPI Accept(const void*, FlashProtocol::Progress, size_t) { return 0; }

// Flash is reached through a plain function pointer and cannot see the fixture, so the count lives
// outside it. It therefore outlasts a test, and StartRow has to zero it.
int& FlashCount() { return Singleton<int>(); }
uint64_t EFIAPI Flash(const void*, FlashProtocol::Progress, size_t) {
  ++FlashCount();
  return 0;
}

// Matches a query by its destination alone, leaving the time and the other fields free.
auto To(const efi::Ipv4Address& server) { return Field(&Internet::Query::server, server); }

// The body in chunks of at most 4000 bytes, with the last chunk and no trailer.
std::string Chunked(const std::string& body) {
  constexpr size_t kChunk = 4000;
  std::string chunked;
  for (size_t start = 0; start < body.size(); start += kChunk) {
    const std::string piece = body.substr(start, kChunk);
    char size[20];
    // Chunk sizes are written in hexadecimal: a body of 9000 bytes gives "fa0", "fa0" and "3e8",
    // for 4000, 4000 and 1000. An empty body skips the loop and yields the last chunk alone.
    snprintf(size, sizeof size, "%zx\r\n", piece.size());
    chunked += size + piece + "\r\n";
  }
  // The final CRLF closes an empty trailer section. The long trailer of a later test is inserted
  // just ahead of these two bytes.
  return chunked + "0\r\n\r\n";
}

// The most heap in use at once since the last Restart, as the sanitizer's allocator counts it.
class HeapPeak {
 public:
  HeapPeak() {
    // The static makes the installation happen once per process, however many objects are built; a
    // second pair of hooks would only do the same work again.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(Note, Ignore);
    EXPECT_TRUE(installed);
  }
  // Peak and base start out equal, and the peak only rises until the next Restart, so AboveStart
  // begins at zero and its subtraction cannot wrap.
  void Restart() { base_ = peak_ = __sanitizer_get_current_allocated_bytes(); }
  size_t AboveStart() const { return peak_ - base_; }

 private:
  // Runs inside the allocator, so it must not allocate. Reading the running total instead of
  // adding up sizes takes releases into account without any bookkeeping in Ignore.
  static void Note(const volatile void*, size_t) {
    const size_t now = __sanitizer_get_current_allocated_bytes();
    if (now > peak_) peak_ = now;
  }
  // A release cannot raise the peak, so there is nothing to record.
  static void Ignore(const volatile void*) {}

  // Static because the hooks carry no context pointer, and atomic because an allocation on another
  // thread calls Note as well. All HeapPeak objects share it, while the base belongs to one
  // object.
  static inline std::atomic<size_t> peak_ = 0;
  size_t base_ = 0;
};

// An archive whose one member is `size` zero bytes, deflated as far as deflate goes, with its true
// size and CRC-32 in its header.
std::string ZeroBomb(uint32_t size) {
  z_stream stream{};
  // Negative window bits ask for raw deflate without zlib's header and checksum, which is the form
  // a ZIP member has. Deflate shrinks zeros by about 1030 to 1 at best, so 1 GiB becomes roughly a
  // million bytes.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  // One block of 1 MiB is fed again and again, so the full size is never in memory: 1 GiB takes
  // 1024 passes.
  ByteVector zeros(1 << 20);
  ByteVector out(1 << 16);
  std::string data;
  uLong crc = crc32(0, nullptr, 0);
  // The loop has no condition because the end comes from deflate: the pass that brings left to 0
  // asks for Z_FINISH and gets Z_STREAM_END. A size of 0 finishes in the first pass with an empty
  // piece.
  for (uint64_t left = size;;) {
    const size_t piece = std::min<uint64_t>(left, zeros.size());
    crc = crc32(crc, zeros.data(), piece);
    left -= piece;
    stream.next_in = zeros.data();
    stream.avail_in = piece;
    int code = Z_OK;
    // A full output buffer means that deflate may hold more, so it is called again until it leaves
    // room. By then it has also taken the whole input piece, and next_in may be set anew.
    do {
      stream.next_out = out.data();
      stream.avail_out = out.size();
      code = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      data.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    if (code == Z_STREAM_END) break;
  }
  deflateEnd(&stream);
  // The CRC and size describe the inflated data truthfully here; the bomb test later overwrites
  // the size alone.
  return fake::ZipOfDeflated("BOMB.CAP", ElementBytes(data), crc, size);
}

class InternetUpdateTest : public SetupTest {
 protected:
  InternetUpdateTest() {
    Publish(1000);
    // The newest version stands between two older ones, so taking the first or the last group
    // would fail. The paths have backslashes, while the request is expected with forward slashes,
    // as in kArchive.
    internet_.Publish(kIndex, IndexGroup("0999", "\\pub\\ka9\\0999.zip") +
                                  IndexGroup("1002", "\\pub\\ka9\\1002.zip") +
                                  IndexGroup("1001", "\\pub\\ka9\\1001.zip"));
  }
  // The client must go before the controllers.
  ~InternetUpdateTest() override { PowerCycle(); }

  // A capsule that no key has signed, with noise that keeps it from shrinking.
  void Publish(size_t noise_size) {
    // The callback is what happens if the capsule's driver is started: it leaves a mark in
    // driver_ran_ and installs the flash protocol that counts flashes. A test can thus tell a
    // refused image from one that ran.
    const ByteVector driver = images().MakeExecutable(
        [this](efi::Handle) {
          driver_ran_ = true;
          return InstallProtocol(flash_);
        },
        efi::MemoryType::BootServicesCode);
    ByteVector noise(noise_size);
    // The generator has its default seed, so the noise hardly compresses and yet is the same in
    // each run.
    std::generate(noise.begin(), noise.end(), std::minstd_rand());
    const ByteVector code = capsule::Section(efi::SectionType::Pe32, driver);
    // The executable is nested as section, driver file and volume, followed by the noise, within
    // one capsule. The bytes stay in image_, because tests compare the drive's copy with them.
    image_ =
        capsule::Capsule(capsule::Join({capsule::Volume(capsule::DriverFile(code)), noise}, 1));
    internet_.Publish(kArchive, fake::Zip(Narrow(kMember), image_));
  }

  // Overwrites the Check of the protocol that is installed now, so it needs a running machine. The
  // tables call it after StartRow's reboot in each row that wants it.
  static void TrustEveryCapsule() { LocateProtocol<FlashProtocol>()->Check = Accept; }

  // Each row of a table: a cold start with an empty drive, the cable in and nothing flashed yet.
  void StartRow() {
    // Only the drive's files, the machine, the cable and the count are renewed here. A table that
    // changes pages, drive capacity, tampering or addresses has to put them back itself.
    usb_.Erase();
    Reboot();
    controller_.Plug();
    FlashCount() = 0;
  }

  void ChooseInternet() {
    PowerOn();
    ClickText(u"via Internet");
    ClickText(u"Next");
  }

  // The preparation comes before the power-on. Without it, as in the first test, Next leads to the
  // reset that enables the network stack instead of to this page.
  void OpenNetworkPage() {
    PrepareToOpenUtility();
    ChooseInternet();
    WaitFor(u"Network Connection");
  }

  // The click only marks the tile, which enables Next; Enter then goes on with the marked one.
  void PressTwice(TextView tile) {
    ClickText(tile);
    Press(Key::Enter);
  }

  // A missing text fails the test without stopping it, and Enter is pressed regardless. Enter
  // means yes where the text is a choice: on the offer of the latest file it starts the download,
  // and on the update question it agrees to flashing.
  void Dismiss(TextView result) {
    EXPECT_TRUE(RunUntil([&] { return Shows(result); })) << Narrow(result);
    Press(Key::Enter);
  }

  // By DHCP, or by PPPoE with the concentrator's login, until the newest file is offered or the
  // connection has failed: which of the two was shown, and how long it took.
  std::pair<Text, Duration> Connect(bool dials) {
    if (dials) {
      PressTwice(u"PPPoE");
      Type(u"user");
      Press(Key::Tab);
      Type(u"sesame");
    }
    // The clock starts after the login has been typed, so the time covers the connection and not
    // the typing.
    const Duration start = scheduler().now();
    // PPPoE has its form open already and needs OK, while DHCP has no form and starts from its
    // tile.
    dials ? ClickText(u"OK") : PressTwice(u"DHCP");
    const Text shown = AwaitAnyOf({u"Latest BIOS file:", u"Connection Failed."});
    return {shown, Duration{scheduler().now().microseconds - start.microseconds}};
  }

  // Types one octet per field and tabs to the next. An empty list only opens the form and keeps
  // what its fields already hold.
  void EnterAddresses(std::initializer_list<TextView> octets) {
    PressTwice(u"Fixed IP");
    for (const TextView octet : octets) {
      Type(octet);
      Press(Key::Tab);
    }
  }

  // Declared ahead of the controller, which is built from it and so must be destroyed first.
  Internet internet_;
  fake::NetworkController controller_{internet_};
  fake::Drive& usb_ = AddDrive(fake::Drive::Bus::Usb);
  // The capsule published last, byte for byte as the drive should hold it.
  ByteVector image_;
  // Set by the capsule's own driver, so it stays false as long as no downloaded image is executed.
  bool driver_ran_ = false;
  // Declared before flash_, which keeps a pointer to it.
  FlashDriverData data_{.major_version = "10", .minor_version = "02", .model = "VELLUM-KA9-ONE"};
  FlashProtocol flash_{nullptr, &data_, Flash, Accept};
};

TEST_F(InternetUpdateTest, EnablesTheStackByAResetAndComesBack) {
  IgnoreStatus(WriteVariable(kEnterYvUpdate, kStoredBootVariable, AsBytes(uint8_t{1})),
               "the test judges the step by what follows");
  ChooseInternet();
  // Escape must leave the prompt without a reset; only the Enter that follows the second Next may
  // cause one.
  Press(Key::Escape);
  EXPECT_FALSE(HasReset());
  ClickText(u"Next");
  Press(Key::Enter);
  ASSERT_TRUE(HasReset());

  Reboot();
  EXPECT_EQ(ReadVariable<NetworkStackSettings>(IdOf<NetworkStackSettings>())->enabled, 1);
  EXPECT_EQ(AsBytes(StoredSettings())[446], 6);
  ChooseInternet();
  // Unlike StartRow, this test does not plug in the cable after its reboot, and the connection is
  // expected to fail.
  PressTwice(u"DHCP");
  Dismiss(u"Connection Failed.");

  // With the settings variable gone, enabling the network has to be reported as failed, and the
  // attempt must not create the variable anew.
  IgnoreStatus(DeleteVariable(IdOf<SetupVariable>()), "the test judges the step by what follows");
  ClickText(u"Internet (Offline)");
  Dismiss(u"The network could not be enabled.");
  EXPECT_FALSE(ReadVariableAlloc(IdOf<SetupVariable>()));
}

TEST_F(InternetUpdateTest, DownloadsTheNewestImageOverOneConnectionAndFlashesIt) {
  // The copy is expected on both drives, not just on the first one found.
  fake::Drive& second_usb = AddDrive(fake::Drive::Bus::Usb);
  // As large as the board's flash: no smaller bound on downloads may refuse it.
  Publish(build_settings::kFirmwareImageSize);
  TrustEveryCapsule();
  OpenNetworkPage();
  // Marking PPPoE first and then DHCP checks that the last choice counts. No concentrator exists
  // here, so dialling could not succeed.
  ClickText(u"PPPoE");
  PressTwice(u"DHCP");
  WaitFor(u"1002.zip");
  EXPECT_TRUE(Shows(u"Internet (Online)"));
  EXPECT_THAT(internet_.queries, ElementsAre(To(Internet::kFallbackDns)));

  Press(Key::Enter);
  WaitFor(
      u"Downloading file from the internet...\nDownloading, please wait…\nPress Esc to cancel.");
  // Keys hit during the download must not answer the question that comes after it. If Enter were
  // kept, the question would be gone after Settle, before Dismiss looks for it.
  keyboard().Push(Key::F12);
  keyboard().Push(Key::Enter);
  WaitFor(kQuestion);
  Settle();
  const std::string rest =
      " HTTP/1.1\r\nAccept: */*\r\nAccept-Encoding: gzip, deflate\r\n"
      "Host: download.vellum.test\r\nConnection: Keep-Alive\r\n\r\n";
  // Exactly two requests are allowed, and the single connection below means that the archive was
  // fetched over the one the index came by.
  EXPECT_THAT(internet_.requests,
              ElementsAre("GET " + (kIndex + rest), "GET " + (kArchive + rest)));
  EXPECT_EQ(internet_.connections, 1);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole images.
  EXPECT_TRUE(usb_.File(kMember) == image_ && second_usb.File(kMember) == image_);
  Dismiss(kQuestion);
  WaitFor(u"Updated successfully! The system will be reset!");
}

TEST_F(InternetUpdateTest, AForgedImageNeverRuns) {
  OpenNetworkPage();
  PressTwice(u"DHCP");
  // The capsule check is still the real one here, so the unsigned image is refused after the
  // download.
  Dismiss(u"Latest BIOS file:");
  Dismiss(u"Selected file is not a proper BIOS!");

  // The running driver would read as much as the header says.
  TrustEveryCapsule();
  // The capsule is now one byte shorter than its header says. With signatures accepted, only the
  // check of its length can refuse it.
  image_.pop_back();
  internet_.Publish(kArchive, fake::Zip("CUT.CAP", image_));
  // A refused image leaves the connection up, so the page is reached as online and without another
  // DHCP.
  ClickText(u"Internet (Online)");
  Dismiss(u"Latest BIOS file:");
  Dismiss(u"Selected file is not a proper BIOS!");
  EXPECT_FALSE(driver_ran_);
}

TEST_F(InternetUpdateTest, EveryFailureGoesOfflineAndAllowsARetry) {
  TrustEveryCapsule();
  const auto good_pages = internet_.pages;
  // The only version on offer is not newer than the installed one, which ends in a message and not
  // in an offer.
  internet_.Publish(kIndex, IndexGroup("1000", "/old.zip"));
  OpenNetworkPage();
  PressTwice(u"DHCP");
  WaitFor(u":)");
  Dismiss(u"BIOS version is already up to date!");

  // Looked up at each call, because every fault starts by replacing the whole page table.
  const auto response = [&]() -> std::string& { return internet_.pages[kArchive].segments[0]; };
  // The first three faults spoil the index: a version without a file, a path of 301 characters,
  // and an answer without a length. The rest spoil the archive: missing, cut by one byte before
  // the server closes, and damaged. Offset 14 from "PK" is the CRC-32 field of a ZIP local header,
  // so flipping one bit there makes intact data fail its checksum.
  const std::pair<std::function<void()>, TextView> faults[] = {
      {[&] { internet_.Publish(kIndex, "<version>2000\r\n"); }, kNotFound},
      {[&] { internet_.Publish(kIndex, IndexGroup("2000", "/" + std::string(300, 'x'))); },
       kNotFound},
      {[&] { internet_.pages[kIndex] = {{"HTTP/1.1 200 OK\r\n\r\n<version>2000"}}; }, kNotRead},
      {[&] { internet_.pages.erase(kArchive); }, kNotFound},
      {[&] { response().pop_back(), internet_.pages[kArchive].then_closes = true; }, kNotFound},
      {[&] { response()[response().find("PK") + 14] ^= 1; }, kNotFound},
  };
  for (const auto& [fault, message] : faults) {
    // The first fault follows a successful connection and so starts online. Each later one starts
    // offline, because the failure before it dropped the connection, and has to connect again.
    const bool first = &fault == &faults[0].first;
    internet_.pages = good_pages;
    fault();
    ClickText(first ? u"Internet (Online)" : u"Internet (Offline)");
    if (!first) PressTwice(u"DHCP");
    Settle();
    // A spoiled index fails before any file is offered, so Enter is pressed only where the offer
    // has appeared.
    if (Shows(u"Latest BIOS file:")) Press(Key::Enter);
    Dismiss(message);
    EXPECT_TRUE(usb_.Files().empty());
  }
  // After six failures in a row, good pages must still lead to the update question without a
  // restart.
  internet_.pages = good_pages;
  ClickText(u"Internet (Offline)");
  PressTwice(u"DHCP");
  Dismiss(u"Latest BIOS file:");
  WaitFor(kQuestion);
}

// Whichever write of the copy to the drive, or large allocation of the download, fails: the drive
// holds the whole image or none, and a failed download is reported.
TEST_F(InternetUpdateTest, EveryFailedWriteOrAllocationOfADownloadIsSurvived) {
  for (FaultRounds rounds(&usb_); rounds.Next();) {
    SCOPED_TRACE(rounds.Describe());
    StartRow();
    TrustEveryCapsule();
    OpenNetworkPage();
    // Taken before the connection is made, so that the comparison at the end of the round covers
    // connecting as well as downloading.
    const SetupVariable stored = StoredSettings();
    PressTwice(u"DHCP");
    WaitFor(u"Latest BIOS file:");

    // Failures are injected only between Begin and End, which leaves the start-up and the
    // connection of the round undisturbed.
    rounds.Begin();
    Press(Key::Enter);
    const Text shown = AwaitAnyOf({kQuestion, u"File not found!"});
    rounds.End();
    EXPECT_FALSE(shown.empty()) << "the user is not told";
    // A failed copy may still lead to the question, but "File not found!" is acceptable only if
    // something was made to fail in this round.
    EXPECT_TRUE(shown == kQuestion || rounds.HasFailed());
    // An empty drive passes. Any file that is present must have the product's name and the
    // complete contents, so remains under another name count as half-made.
    for (const Text& path : usb_.Files()) {
      EXPECT_TRUE(path == u"\\" + Text(kMember) && usb_.File(path) == image_)
          << Narrow(path) << " is half-made";
    }
    // A failed write must not leave its file handle open.
    EXPECT_EQ(usb_.open_files(), 0u);
    Press(Key::Escape);
    EXPECT_TRUE(SameBytes(AsBytes(StoredSettings()), AsBytes(stored)));
  }
}

// A hostile server, row by row: how long until the user is told, what the drive holds afterwards,
// and that nothing is flashed. The user answers Cancel to any question about flashing.
TEST_F(InternetUpdateTest, HostileServersAreSeenThroughAndLeaveTheDriveAsItWas) {
  // Kept because one row shrinks the drive, and erasing its files does not bring the capacity
  // back.
  const uint64_t kUsbCapacity = usb_.capacity;
  const Text product_name = u"\\" + Text(kMember);
  const ByteVector notes(100, 'n');
  ByteVector old_capsule(image_.size() / 2, 'o');
  // The old file begins with the capsule's GUID, so it looks like an earlier update and not like a
  // foreign file that happens to have the name.
  CopyBytes(old_capsule, AsBytes(UpdateCapsuleHeader::kGuid));
  // The returned closure runs long after this call, so it holds its own copies of the size and the
  // pause.
  const auto paced = [&](size_t bytes, Duration pause) {
    return [=, this] { internet_.pages[kArchive].pace = Internet::Pace{bytes, pause}; };
  };
  // An answer to the archive's request: its header fields, body, what follows the body forever,
  // and its status line.
  struct Answer {
    std::string fields;
    std::string body;
    std::string then_repeats;
    // Lets the image pass the capsule check. A row that sets it and still expects an error shows
    // that the framing alone was refused.
    bool trusted = false;
    std::string status_line = "HTTP/1.1 200 OK\r\n";
  };
  const std::string archive = fake::Zip(Narrow(kMember), image_);
  const auto answer = [&](Answer answer) {
    return [answer, this] {
      if (answer.trusted) TrustEveryCapsule();
      // Replaces the whole page, so a pace or a closing set earlier does not carry over into the
      // row.
      internet_.pages[kArchive] = {
          .segments = {answer.status_line + answer.fields + "\r\n" + answer.body},
          .then_repeats = answer.then_repeats};
    };
  };
  const auto drive_untouched = [&] { EXPECT_TRUE(usb_.Files().empty()); };
  const auto drive_has_copy = [&] {
    EXPECT_THAT(usb_.Files(), testing::ElementsAre(product_name));
    EXPECT_EQ(usb_.File(product_name), image_);
  };
  struct Row {
    const char* server;
    // Run after the file has been offered, so the index has been served well and only the
    // archive's answer is affected.
    std::function<void()> arrange;
    bool press_escape;
    TextView message;
    std::function<void()> check_drive;
  };
  // The declared 67108864 is 64 times 1048576. In the endless chunked body the size "1000" is
  // hexadecimal and announces the 0x1000, or 4096, bytes behind it. The last two rows must
  // succeed: HTTP header names ignore case, and chunked encoding takes precedence over a length.
  const Row rows[] = {
      {"one byte a second", paced(1, Seconds(1)), false, u"Download timed out.",
       [&] { EXPECT_TRUE(usb_.Files().empty()); }},
      {"one byte a second, and Esc", paced(1, Seconds(1)), true, u"Download cancelled.",
       [&] { EXPECT_TRUE(usb_.Files().empty()); }},
      {"a stall",
       [&] {
         // Half of the answer arrives and then nothing, without a close, so only the client's own
         // time limit can end the wait.
         std::string& response = internet_.pages[kArchive].segments[0];
         response.resize(response.size() / 2);
       },
       false, u"Download timed out.", [&] { EXPECT_TRUE(usb_.Files().empty()); }},
      {"a refused image", [] {}, false, u"Selected file is not a proper BIOS!",
       [&] { EXPECT_TRUE(usb_.Files().empty()); }},
      {"a member named like a user's file",
       [&] {
         TrustEveryCapsule();
         usb_.AddFile(u"\\NOTES.TXT", notes);
         // The archive's member name equals a file of the user's. The image has to be saved under
         // the product's name, with the user's file left alone.
         internet_.Publish(kArchive, fake::Zip("NOTES.TXT", image_));
       },
       false, kQuestion,
       [&] {
         EXPECT_THAT(usb_.Files(), testing::UnorderedElementsAre(u"\\NOTES.TXT", product_name));
         EXPECT_EQ(usb_.File(u"\\NOTES.TXT"), notes);
         EXPECT_EQ(usb_.File(product_name), image_);
       }},
      {"a drive too small",
       [&] {
         TrustEveryCapsule();
         usb_.AddFile(product_name, old_capsule);
         // One byte less than the image needs. The old capsule must still be there afterwards, so
         // it may not be given up before the new copy is complete; the update question comes all
         // the same.
         usb_.capacity = image_.size() - 1;
       },
       false, kQuestion,
       [&] {
         EXPECT_THAT(usb_.Files(), testing::ElementsAre(product_name));
         EXPECT_EQ(usb_.File(product_name), old_capsule);
       }},

      // Servers that frame their answers in ways of their own.
      {"a declared length of 64 MiB",
       answer(
           {.fields = "Content-Length: 67108864\r\n", .then_repeats = std::string(0x10000, 'z')}),
       false, kTooLarge, drive_untouched},
      {"an endless chunked body",
       answer({.fields = "Transfer-Encoding: chunked\r\n",
               .then_repeats = "1000\r\n" + std::string(0x1000, 'z') + "\r\n"}),
       false, kTooLarge, drive_untouched},
      {"an endless body without a length",
       answer({.fields = "Connection: close\r\n", .then_repeats = std::string(0x10000, 'z')}),
       false, kNotRead, drive_untouched},
      {"a header that never ends",
       [&] {
         // Each repeat is a well-formed header line of 112 bytes, so it is the sheer length of the
         // header that has to be refused.
         internet_.pages[kArchive] = {
             .segments = {"HTTP/1.1 200 OK\r\n"},
             .then_repeats = "X-Filler: " + std::string(100, 'f') + "\r\n"};
       },
       false, kNotRead, drive_untouched},
      {"a status line that is not HTTP's",
       answer({.fields = "Content-Length: " + std::to_string(archive.size()) + "\r\n",
               .body = archive,
               .status_line = "HTTP/1.1 2OO OK\r\n"}),
       false, kNotRead, drive_untouched},
      {"two different lengths",
       answer({.fields = "Content-Length: " + std::to_string(archive.size()) +
                         "\r\nContent-Length: " + std::to_string(archive.size() + 1) + "\r\n",
               .body = archive,
               .trusted = true}),
       false, kNotRead, drive_untouched},
      {"a broken chunk",
       answer({.fields = "Transfer-Encoding: chunked\r\n", .body = "zz\r\n" + archive}), false,
       kNotRead, drive_untouched},
      {"header names in lower case",
       answer({.fields = "content-length: " + std::to_string(archive.size()) + "\r\n",
               .body = archive,
               .trusted = true}),
       false, kQuestion, drive_has_copy},
      {"chunked, with a length as well",
       answer({.fields = "Content-Length: " + std::to_string(archive.size()) +
                         "\r\nTransfer-Encoding: chunked\r\n",
               .body = Chunked(archive),
               .trusted = true}),
       false, kQuestion, drive_has_copy},
  };
  const auto good_pages = internet_.pages;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.server);
    StartRow();
    usb_.capacity = kUsbCapacity;
    internet_.pages = good_pages;
    OpenNetworkPage();
    PressTwice(u"DHCP");
    WaitFor(u"Latest BIOS file:");
    row.arrange();

    const Duration start = scheduler().now();
    // For a row with Esc this moves to the moment of the key press, so the limit then applies to
    // the reaction and not to the download before it.
    Duration asked = start;
    Press(Key::Enter);
    if (row.press_escape) {
      // Esc is tested in the middle of a transfer: progress must be on screen first, and then 20
      // more seconds pass at one byte a second.
      ASSERT_TRUE(RunUntil([] { return Shows(u"Progress: 0%"); }));
      RunFor(Seconds(20));
      asked = scheduler().now();
      Press(Key::Escape);
    }
    // Any answer ends the wait, so that a wrong one is seen as soon as it is shown.
    Text shown;
    // The wait of 300 seconds is longer than the 120 allowed below, so an answer that comes late
    // is recorded with its time before it fails the row.
    ASSERT_TRUE(RunUntil(
        [&] {
          for (const TextView text : {row.message, kNotFound, kNotRead, kTooLarge, kQuestion}) {
            if (Shows(text)) shown = text;
          }
          return !shown.empty();
        },
        Seconds(300)));
    const double seconds = (scheduler().now().microseconds - asked.microseconds) / 1e6;
    RecordProperty(row.server, std::to_string(seconds) + " s to \"" + Narrow(shown) + "\"");
    EXPECT_EQ(shown, row.message);
    EXPECT_LT(seconds, 120);
    // Escape declines the flashing, which the count of zero below relies on.
    if (shown == kQuestion) Press(Key::Escape);
    Settle();
    row.check_drive();
    EXPECT_EQ(usb_.open_files(), 0u);
    EXPECT_EQ(FlashCount(), 0);
    EXPECT_FALSE(HasReset());
  }
}

// Answers to the index and to the archive that come slowly, in odd framing or after interim
// answers, row by row: the virtual time from the press that asks for the file (or from Esc) to the
// message, whether the wait was shown, what the drive holds afterwards, and that nothing is
// flashed. The user answers Cancel to any question about flashing.
TEST_F(InternetUpdateTest, EveryTransferEndsInTimeWhateverItsFramingOrInterimAnswers) {
  constexpr TextView kOffered = u"Latest BIOS file:";
  constexpr TextView kTimedOut = u"Download timed out.";
  constexpr TextView kCancelled = u"Download cancelled.";
  constexpr TextView kWaiting =
      u"Downloading file from the internet...\nDownloading, please wait…\nPress Esc to cancel.";
  const Text product_name = u"\\" + Text(kMember);
  const auto body_of = [&](const char* path) {
    const std::string& response = internet_.pages[path].segments[0];
    // Skips the four bytes of the blank line that ends the header, leaving the bare body for the
    // rows to frame anew.
    return response.substr(response.find("\r\n\r\n") + 4);
  };
  const std::string index = body_of(kIndex);
  const std::string archive = body_of(kArchive);
  // The index's groups, then blanks as far as the size that a hostile server sends.
  std::string huge_index = index + std::string(4'000'000 - index.size(), ' ');
  const auto repeated = [](const std::string& text, size_t times) {
    std::string all;
    for (size_t time = 0; time < times; ++time) all += text;
    return all;
  };
  const auto length = [](const std::string& body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n";
  };
  constexpr char kChunked[] = "Transfer-Encoding: chunked\r\n";
  constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
  struct Answer {
    const char* path;
    std::string interim;  // Ahead of the final answer's status line.
    std::string fields;
    std::string body;
    std::string then_repeats;
    // Left empty, the page has no pace set, as a published one has none here.
    std::optional<Internet::Pace> pace;
    bool trusted = false;
  };
  const auto answer = [this](Answer answer) {
    return [answer, this] {
      if (answer.trusted) TrustEveryCapsule();
      // Interim answers come ahead of the final status line within the same segment, so the client
      // has to find where one answer ends and the next begins.
      internet_.pages[answer.path] = {.segments = {answer.interim + "HTTP/1.1 200 OK\r\n" +
                                                   answer.fields + "\r\n" + answer.body},
                                      .pace = answer.pace,
                                      .then_repeats = answer.then_repeats};
    };
  };
  // At 1,100 bytes a second the huge index would take about 3,636 seconds, and the 120 seconds
  // allowed bring only 132,000 bytes. The client therefore has to give up long before the end of
  // the body.
  const Internet::Pace k1100PerSecond{1100, Seconds(1)};
  const Internet::Pace k1200PerSecond{1200, Seconds(1)};
  std::string long_trailer = Chunked(archive);
  // Inserting two bytes before the end puts the field between the last chunk's "0" line and the
  // blank line that closes the trailer.
  long_trailer.insert(long_trailer.size() - 2, "X-Note: " + std::string(2000, 'n') + "\r\n");

  struct Row {
    const char* server;
    const char* path;  // What the server answers so; the other is answered well.
    std::function<void()> arrange;
    TextView message;
    // Without a value, nobody presses Esc and the transfer has to end by itself.
    std::optional<Duration> escape_after = std::nullopt;
  };
  // Some rows keep data coming, so waiting for silence would never end them. At a byte every 20
  // seconds the 17 bytes of the status line alone need 340 seconds. The one-byte chunks take 6
  // bytes each, so 200 of them fill one second and carry 200 bytes of body. With the long
  // extension, 4,005 bytes carry a single one.
  const Row rows[] = {
      {"an index of 4,000,000 bytes at 1,100 bytes a second", kIndex,
       answer({kIndex, "", length(huge_index), huge_index, "", k1100PerSecond}), kNotRead},
      {"the same index in chunks", kIndex,
       answer({kIndex, "", kChunked, Chunked(huge_index), "", k1100PerSecond}), kNotRead},
      {"an index at one byte a second, and Esc", kIndex,
       answer({kIndex, "", length(index), index, "", Internet::Pace{1, Seconds(1)}}), kCancelled,
       Seconds(20)},
      {"the index's header a byte every 20 seconds", kIndex,
       answer({kIndex, "", length(index), index, "", Internet::Pace{1, Seconds(20)}}), kTimedOut},
      {"interim answers a byte a second before the index", kIndex,
       [&] {
         // No final answer ever comes. One interim answer has 25 bytes and is complete every 25
         // seconds, which must not start the wait afresh each time.
         internet_.pages[kIndex] = {
             .segments = {""}, .pace = Internet::Pace{1, Seconds(1)}, .then_repeats = kContinue};
       },
       kTimedOut},
      {"interim answers before the index", kIndex,
       answer({kIndex,
               kContinue + std::string("HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n"),
               length(index), index}),
       kOffered},
      {"one-byte chunks at 1,200 bytes a second", kArchive,
       answer({kArchive, "", kChunked, "", repeated("1\r\nz\r\n", 200), k1200PerSecond}),
       kTimedOut},
      {"a 4,000-byte extension on every chunk", kArchive,
       answer({kArchive, "", kChunked, "", "1;" + std::string(3998, 'e') + "\r\nz\r\n",
               k1200PerSecond}),
       kNotRead},
      {"a trailer of 2,000 bytes", kArchive,
       answer({kArchive, "", kChunked, long_trailer, "", std::nullopt, true}), kNotRead},
      {"100 Continue before the archive", kArchive,
       answer({kArchive, kContinue, length(archive), archive, "", std::nullopt, true}), kQuestion},
      {"interim answers without end", kArchive,
       [&] { internet_.pages[kArchive] = {.segments = {""}, .then_repeats = kContinue}; },
       kNotRead},
  };
  const auto good_pages = internet_.pages;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.server);
    StartRow();
    internet_.pages = good_pages;
    OpenNetworkPage();
    ClickText(u"DHCP");
    // Compares the text, not the pointers. The index is fetched as part of connecting, so its rows
    // are arranged before the connection is confirmed, while archive rows first connect and wait
    // for the offer.
    const bool on_index = row.path == std::string(kIndex);
    if (!on_index) {
      Press(Key::Enter);
      WaitFor(kOffered);
    }
    row.arrange();

    Duration asked = scheduler().now();
    // For an index row this confirms the marked DHCP tile; for an archive row it accepts the
    // offered file. Either way it is the press that starts the transfer under test.
    Press(Key::Enter);
    bool waiting_shown = false;
    if (row.escape_after) {
      RunFor(*row.escape_after);
      // Read before Esc is pressed, since the notice is replaced by the result.
      waiting_shown = Shows(kWaiting);
      asked = scheduler().now();
      Press(Key::Escape);
    }
    // Any answer ends the wait, so that a wrong one is seen as soon as it is shown.
    const Text shown = AwaitAnyOf(
        {row.message, kNotFound, kNotRead, kTooLarge, kTimedOut, kCancelled, kQuestion, kOffered},
        Seconds(300));
    const double seconds = (scheduler().now().microseconds - asked.microseconds) / 1e6;
    RecordProperty(row.server, std::to_string(seconds) + " s to \"" + Narrow(shown) + "\"" +
                                   (waiting_shown ? ", waiting shown" : ""));
    EXPECT_EQ(shown, row.message);
    EXPECT_LT(seconds, 120);
    if (row.escape_after) {
      EXPECT_TRUE(waiting_shown);
    }
    if (shown == kQuestion) Press(Key::Escape);
    Settle();
    // The update question appears only after the copy was made, so the drive holds the image in
    // that case and nothing in the others, an offered file included.
    if (shown == kQuestion) {
      EXPECT_THAT(usb_.Files(), ElementsAre(product_name));
    } else {
      EXPECT_TRUE(usb_.Files().empty());
    }
    EXPECT_EQ(usb_.open_files(), 0u);
    EXPECT_EQ(FlashCount(), 0);
    EXPECT_FALSE(HasReset());
  }
}

// Peers met before the download, row by row: a stranger whose datagram gets in ahead of the name
// server's answer, a server that lies about what it sends, a concentrator that refuses a session.
// How long until the user is told, and that the drive is left as it was and nothing is flashed.
TEST_F(InternetUpdateTest, StrayAndLyingPeersOfTheConnectionAreSeenThrough) {
  using Datagram = Internet::Datagram;
  fake::Concentrator concentrator(controller_);
  // Lies in a range reserved for documentation, so it belongs to no real host.
  constexpr efi::Ipv4Address kStranger{203, 0, 113, 66};
  constexpr TextView kFailed = u"Connection Failed.";
  constexpr TextView kOffered = u"Latest BIOS file:";
  using Forgery = std::function<void(Datagram&)>;
  // Works on a copy, because the genuine answer may still have to be delivered after the forged
  // one.
  const auto forged = [](const Datagram& answer, const Forgery& forge) {
    Datagram copy = answer;
    forge(copy);
    return copy;
  };
  const auto ahead_of_the_answer = [&](Forgery forge) {
    return [=, this] {
      // The datagrams returned here are delivered in place of the answer, in this order, so the
      // forged one reaches the client first.
      internet_.tamper = [=](const Datagram& answer, Bytes) {
        return std::vector{forged(answer, forge), answer};
      };
    };
  };
  const auto instead_of_the_answer = [&](Forgery forge) {
    return [=, this] {
      // Only the forged datagram is delivered, so a client that rightly ignores it sees a silent
      // server.
      internet_.tamper = [=](const Datagram& answer, Bytes) {
        return std::vector{forged(answer, forge)};
      };
    };
  };
  // The first two bytes of a DNS message are its id. Flipping all their bits gives an id that
  // cannot equal the one in the query.
  const Forgery other_id = [](Datagram& datagram) {
    datagram.bytes[0] ^= 0xFF;
    datagram.bytes[1] ^= 0xFF;
  };
  const Forgery naming_the_stranger = [=](Datagram& datagram) {
    // The address is the last thing in the answer, so overwriting the final four bytes changes
    // where the name leads and nothing else.
    CopyBytes(MutableBytes(datagram.bytes).last(sizeof kStranger), AsBytes(kStranger));
  };
  const auto pads_with_session_0 = [&](const std::string& more_tags) {
    // The tags are copied because the string passed in is gone by the time the row runs; the
    // concentrator outlives the rows and is held by reference.
    return [&, more_tags] {
      concentrator.intercept = [&, more_tags](const fake::Concentrator::Frame& frame) {
        // Returning false leaves a frame to the concentrator's usual handling. Only the session
        // request is answered here, and true keeps the usual confirmation from following.
        if (frame.code != PppoeCode::Padr) return false;
        // The confirmation repeats the request's tags, so it matches in everything but the session
        // id, where 0 means that no session was granted. The tag 0202 in one row is PPPoE's system
        // error, with a text of 4 bytes.
        concentrator.Send(PppoeCode::Pads, 0,
                          ByteWriter().Append(frame.payload).Append(Hex(more_tags)).bytes());
        return true;
      };
    };
  };
  struct Row {
    const char* peer;
    bool dials;
    std::function<void()> arrange;
    TextView message;
    Duration within;
  };
  // Where a genuine answer follows the forged one, the file must be offered within 2 seconds.
  // Where none does, 32 seconds leave room for three look-ups of ten. In the row about a name that
  // does not exist, the low bits of byte 3 are the DNS response code, and 3 says that there is no
  // such name, whatever address comes with it.
  const Row rows[] = {
      {"a datagram with another id ahead of the answer", false, ahead_of_the_answer(other_id),
       kOffered, Seconds(2)},
      {"a datagram with another id, and a silent server", false, instead_of_the_answer(other_id),
       kFailed, Seconds(32)},
      // Each look-up waits its own ten seconds, however many datagrams come meanwhile.
      {"a stranger's flood of datagrams for 45 s", false,
       [this] {
         // The flood lasts 45 seconds and the row allows 32, so a wait that each datagram renewed
         // would overrun the limit.
         internet_.flood = {{.bytes = ByteVector(40, 0xA5), .source = kStranger},
                            Duration{scheduler().now().microseconds + Seconds(45).microseconds}};
       },
       kFailed, Seconds(32)},
      {"a query naming a stranger, ahead of the answer", false,
       ahead_of_the_answer([=](Datagram& datagram) {
         naming_the_stranger(datagram);
         // Clears the top bit of the flags, which marks a DNS message as a response. The id still
         // matches, yet the datagram is now a query.
         datagram.bytes[2] &= 0x7F;
       }),
       kOffered, Seconds(2)},
      {"an answer naming a stranger from another address", false,
       ahead_of_the_answer([=](Datagram& datagram) {
         naming_the_stranger(datagram);
         datagram.source = kStranger;
       }),
       kOffered, Seconds(2)},
      {"an answer naming a stranger from another port", false,
       ahead_of_the_answer([=](Datagram& datagram) {
         naming_the_stranger(datagram);
         // The id and the address are right here, so the port is all that gives the datagram away.
         datagram.source_port = 5353;
       }),
       kOffered, Seconds(2)},
      {"an address for a name that does not exist", false,
       instead_of_the_answer([](Datagram& datagram) { datagram.bytes[3] |= 3; }), kFailed,
       Seconds(2)},
      {"a confirmation with session id 0", true, pads_with_session_0(""), kFailed, Seconds(2)},
      {"a confirmation with session id 0 and an error", true,
       pads_with_session_0("0202 0004 'full'"), kFailed, Seconds(2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.peer);
    StartRow();
    // Puts back ordinary handling, since a row before this one may have left its own interception,
    // tampering or flood behind.
    concentrator.intercept = [](const fake::Concentrator::Frame&) { return false; };
    internet_.tamper = {};
    internet_.flood.reset();
    TrustEveryCapsule();
    OpenNetworkPage();
    // Done last before connecting, because the flood's end is counted from the moment of this
    // call.
    row.arrange();

    const auto [shown, taken] = Connect(row.dials);
    RecordProperty(row.peer,
                   std::to_string(taken.microseconds / 1e6) + " s to \"" + Narrow(shown) + "\"");
    EXPECT_EQ(shown, row.message);
    EXPECT_LE(taken.microseconds, row.within.microseconds);
    // Escape declines an offered file so that no download begins, while Enter closes the failure
    // message.
    Press(shown == kOffered ? Key::Escape : Key::Enter);
    Settle();
    EXPECT_TRUE(usb_.Files().empty());
    EXPECT_EQ(FlashCount(), 0);
    EXPECT_FALSE(HasReset());
  }
}

// An archive of a million bytes whose member inflates to 1 GiB. However large the member says it
// is, no more than an update file's worth is allocated or inflated, it is told as too large, and
// nothing is flashed.
TEST_F(InternetUpdateTest, ADeflateBombTakesNoMoreMemoryThanAnImage) {
  constexpr uint32_t kGiB = uint32_t{1} << 30;
  struct Row {
    const char* archive;
    uint32_t declared;
    TextView message;
  };
  // The first size is refused as it is declared. The other two are plausible, so the excess shows
  // only while the member is being inflated.
  const Row rows[] = {
      {"a 1 GiB member that says so", kGiB, kTooLarge},
      {"a 1 GiB member that says it is as large as any update",
       static_cast<uint32_t>(net::kLargestUpdateFile), kTooLarge},
      {"a 1 GiB member that says it is 1 MiB", uint32_t{1} << 20, kTooLarge},
  };
  const std::string bomb = ZeroBomb(kGiB);
  // Created after the bomb has been built, and restarted in each row.
  HeapPeak heap;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.archive);
    StartRow();
    // The uncompressed size is at offset 22 of a ZIP local header. It is little-endian there, so
    // copying the number's bytes as they are relies on a little-endian host.
    constexpr size_t kDeclaredSizeAt = 22;
    std::string published = bomb;
    published.replace(kDeclaredSizeAt, sizeof row.declared,
                      reinterpret_cast<const char*>(&row.declared), sizeof row.declared);
    internet_.Publish(kArchive, published);
    OpenNetworkPage();
    PressTwice(u"DHCP");
    WaitFor(u"Latest BIOS file:");

    // Restarted right before the key that starts the download, so neither the start-up nor the
    // published copy of the archive counts.
    heap.Restart();
    const Duration start = scheduler().now();
    Press(Key::Enter);
    const Text shown = AwaitAnyOf({kTooLarge, kNotFound, u"Selected file is not a proper BIOS!"});
    const double seconds = (scheduler().now().microseconds - start.microseconds) / 1e6;
    RecordProperty(row.archive, std::to_string(bomb.size()) + " bytes, " + std::to_string(seconds) +
                                    " s to \"" + Narrow(shown) + "\", heap peak " +
                                    std::to_string(heap.AboveStart()) + " bytes above the start");
    EXPECT_EQ(shown, row.message);
    // Four times the largest update file leaves room for the archive, the inflated data and
    // working copies.
    EXPECT_LT(heap.AboveStart(), 4 * net::kLargestUpdateFile);
    Press(Key::Enter);
    Settle();
    EXPECT_TRUE(usb_.Files().empty());
    EXPECT_EQ(FlashCount(), 0);
    EXPECT_FALSE(HasReset());
  }
}

// Addresses that no server, name server or station can have, as a name server, a DHCP server or
// a concentrator may give them: the connection fails where they arrive, before anything is sent
// to them or from them, and nothing is flashed.
TEST_F(InternetUpdateTest, AddressesThatNoHostHasEndTheConnection) {
  using Address = efi::Ipv4Address;
  fake::Concentrator concentrator(controller_);
  // Makes the name server that the concentrator hands out one that answers, so a dialled row fails
  // by the address in the answer and not by silence.
  internet_.name_servers.push_back(fake::Concentrator::kNameServer);
  constexpr TextView kFailed = u"Connection Failed.";
  constexpr TextView kOffered = u"Latest BIOS file:";
  const auto answering = [this](Address address) {
    return [=, this] {
      internet_.tamper = [=](const Internet::Datagram& answer, Bytes) {
        Internet::Datagram lie = answer;
        // Overwrites the address at the end of the otherwise genuine answer, so the id and the
        // sender are right and only the address can be objected to.
        CopyBytes(MutableBytes(lie.bytes).last(sizeof address), AsBytes(address));
        return std::vector{lie};
      };
    };
  };
  // Sets both addresses that a dialled session receives. It also serves to put the good ones back
  // before each row.
  const auto assigning = [&](Address client, Address name_server) {
    return [&, client, name_server] {
      concentrator.client_address = client;
      concentrator.name_server = name_server;
    };
  };
  const auto leasing = [this](Address address) {
    return [=, this] { controller_.leased_address = address; };
  };
  constexpr Address kLeased = fake::NetworkController::kLeasedAddress;
  constexpr Address kClient = fake::Concentrator::kClientAddress;
  // Whether the name server is asked at all: not from a station that no host can be.
  struct Row {
    const char* peer;
    bool dials;
    std::function<void()> arrange;
    bool asks = false;
  };
  // The rows with true get a usable station address and name server, and a bad address only in the
  // look-up's answer. The others get a bad address of their own or a bad name server. Both kinds
  // cover loopback, multicast or reserved values, and the subnet rows take 0 and 255 in the last
  // octet, the two ends of a 24-bit subnet.
  const Row rows[] = {
      {"a server at 0.0.0.0", false, answering({0, 0, 0, 0}), true},
      {"a server at 255.255.255.255", false, answering({255, 255, 255, 255}), true},
      {"a server at 127.0.0.1", false, answering({127, 0, 0, 1}), true},
      {"a server at 127.1.2.3", false, answering({127, 1, 2, 3}), true},
      {"a server at 224.0.0.1", false, answering({224, 0, 0, 1}), true},
      {"a server at 0.1.2.3", false, answering({0, 1, 2, 3}), true},
      {"a server at 240.0.0.1", false, answering({240, 0, 0, 1}), true},
      {"a server at 255.255.255.254", false, answering({255, 255, 255, 254}), true},
      {"a server at the station's own address", false, answering(kLeased), true},
      {"a server at the subnet's network address", false, answering({192, 168, 1, 0}), true},
      {"a server at the subnet's broadcast address", false, answering({192, 168, 1, 255}), true},
      {"a server at the client's own address", true, answering(kClient), true},
      {"a lease of 127.0.0.1", false, leasing({127, 0, 0, 1})},
      {"a lease of 0.1.2.3", false, leasing({0, 1, 2, 3})},
      {"a lease of 240.0.0.1", false, leasing({240, 0, 0, 1})},
      {"a lease of the subnet's network address", false, leasing({192, 168, 1, 0})},
      {"a lease of the subnet's broadcast address", false, leasing({192, 168, 1, 255})},
      {"a client address of 255.255.255.255", true,
       assigning({255, 255, 255, 255}, fake::Concentrator::kNameServer)},
      {"a client address of 127.0.0.1", true,
       assigning({127, 0, 0, 1}, fake::Concentrator::kNameServer)},
      {"a client address of 0.0.0.0", true,
       assigning({0, 0, 0, 0}, fake::Concentrator::kNameServer)},
      {"a client address of 0.1.2.3", true,
       assigning({0, 1, 2, 3}, fake::Concentrator::kNameServer)},
      {"a client address of 255.255.255.254", true,
       assigning({255, 255, 255, 254}, fake::Concentrator::kNameServer)},
      {"a name server at the client's own address", true, assigning(kClient, kClient)},
      {"a name server at 127.0.0.1", true,
       assigning(fake::Concentrator::kClientAddress, {127, 0, 0, 1})},
      {"a name server at 224.0.0.1", true,
       assigning(fake::Concentrator::kClientAddress, {224, 0, 0, 1})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.peer);
    StartRow();
    internet_.tamper = {};
    internet_.queries.clear();
    controller_.leased_address = fake::NetworkController::kLeasedAddress;
    controller_.tcp_remotes.clear();
    // Builds the closure and calls it at once, undoing what a dialled row before this one
    // assigned.
    assigning(fake::Concentrator::kClientAddress, fake::Concentrator::kNameServer)();
    TrustEveryCapsule();
    OpenNetworkPage();
    row.arrange();

    const auto [shown, taken] = Connect(row.dials);
    const double seconds = taken.microseconds / 1e6;
    RecordProperty(row.peer, std::to_string(seconds) + " s to \"" + Narrow(shown) + "\", " +
                                 std::to_string(internet_.queries.size()) + " queries, " +
                                 std::to_string(controller_.tcp_remotes.size()) + " connects");
    EXPECT_EQ(shown, kFailed);
    // Two seconds are less than the ten a look-up waits, so the failure must come from the address
    // itself and not from a timeout.
    EXPECT_LT(seconds, 2);
    EXPECT_TRUE(controller_.tcp_remotes.empty());
    // The queries must be empty exactly where the row does not ask: a bad station or name server
    // has to end the connection before the look-up.
    EXPECT_EQ(internet_.queries.empty(), !row.asks);
    Press(shown == kOffered ? Key::Escape : Key::Enter);
    Settle();
    EXPECT_TRUE(usb_.Files().empty());
    EXPECT_EQ(FlashCount(), 0);
    EXPECT_FALSE(HasReset());
  }
  // A session that is still up hangs up to the concentrator, which goes first.
  PowerCycle();
}

TEST_F(InternetUpdateTest, TriesTheSecondControllerAndThePrivateServer) {
  fake::NetworkController second(internet_);
  // Without an outcome the first controller gives no lease, so the connection has to move on to
  // the second one.
  controller_.dhcp_outcome.reset();
  // After this the request expected at the end is for the private index on the factory host, not
  // for the public index that other tests fetch.
  IgnoreStatus(DeleteVariable(kFtmActiveFlag), "the test judges the step by what follows");
  internet_.knows_names = false;
  OpenNetworkPage();
  PressTwice(u"DHCP");
  Dismiss(u"Connection Failed.");
  // The failed look-up is made once and not repeated.
  EXPECT_EQ(internet_.queries.size(), 1u);

  internet_.knows_names = true;
  ClickText(u"Internet (Offline)");
  PressTwice(u"DHCP");
  // No page is published for the private index, so this message is the expected end; the request
  // itself is what the test is after.
  Dismiss(u"File not found!");
  EXPECT_EQ(second.tcp_station, fake::NetworkController::kLeasedAddress);
  EXPECT_THAT(internet_.requests,
              ElementsAre(testing::ContainsRegex("index/private/.*Host: factory.vellum.test")));
  // The second controller is local and goes before the fixture's destructor runs, so the client
  // has to be shut down here.
  PowerCycle();
}

TEST_F(InternetUpdateTest, AFixedAddressFallsBackToTheOtherNameServer) {
  // Empties the list so that nobody answers, and keeps the old servers for the retry.
  const auto name_servers = std::exchange(internet_.name_servers, {});
  OpenNetworkPage();
  // Sixteen octets fill four addresses, the station's first and the name server's last. The 250
  // typed for the name server becomes 223, as the page and the first query show.
  EnterAddresses({u"192", u"168", u"1", u"9", u"999", u"255", u"255", u"0",  //
                  u"192", u"168", u"1", u"1", u"250", u"1", u"1", u"1"});
  EXPECT_TRUE(Shows(u"223"));
  ClickText(u"OK");
  Dismiss(u"Connection Failed.");
  const auto fallback = To(Internet::kFallbackDns);
  // The typed server is asked once and the other one twice. This is an ASSERT because the next
  // check indexes into the list.
  ASSERT_THAT(internet_.queries, ElementsAre(To({223, 1, 1, 1}), fallback, fallback));
  // The second query follows ten seconds after the first, give or take a tenth of a second.
  EXPECT_NEAR(internet_.queries[1].time.microseconds - internet_.queries[0].time.microseconds, 10e6,
              1e5);

  internet_.name_servers = name_servers;
  ClickText(u"Internet (Offline)");
  // Nothing is typed this time: the addresses of the failed attempt must still be in the form, as
  // the station's address below confirms.
  EnterAddresses({});
  ClickText(u"OK");
  Dismiss(u"Latest BIOS file:");
  EXPECT_EQ(controller_.tcp_station, (efi::Ipv4Address{192, 168, 1, 9}));
}

TEST_F(InternetUpdateTest, PppoeUsesWhatWasTypedAndHangsUpAfterAFailure) {
  fake::Concentrator server(controller_);
  // Punctuation in the account has to reach the concentrator just as it was typed.
  server.account = "a-b+c@isp";
  // Without a name server from the concentrator, the look-up has to go to the fallback one.
  server.tells_name_servers = false;
  // The connection succeeds and only the download fails, so there is a session to hang up.
  internet_.pages.erase(kArchive);
  OpenNetworkPage();
  EXPECT_FALSE(IsEnabled(u"Next")) << "until a connection type is marked";
  PressTwice(u"PPPoE");
  ClickText(u"Back");
  ClickText(u"PPPoE");
  EXPECT_TRUE(IsEnabled(u"Next"));
  ClickText(u"Next");
  Type(u"a-b+c@isp");
  Press(Key::Tab);
  Type(u"sesame");
  // Six stars for the six letters of the password, which is not shown itself.
  EXPECT_TRUE(Shows(u"******"));
  ClickText(u"OK");
  Dismiss(u"Latest BIOS file:");
  EXPECT_THAT(internet_.queries, ElementsAre(To(Internet::kFallbackDns)));
  EXPECT_EQ(controller_.tcp_station, fake::Concentrator::kClientAddress);
  Dismiss(u"File not found!");
  // Exactly one termination frame: the failure ends the session, and ends it once.
  EXPECT_EQ(server.Received(PppoeCode::Padt).size(), 1u);
}

TEST_F(InternetUpdateTest, PanelsFitInEveryLanguage) {
  // A server without the file, and one that stops halfway through it, end on different results.
  std::string& archive = internet_.pages[kArchive].segments[0];
  archive.resize(archive.size() / 2);
  const auto stalling = internet_.pages;
  internet_.pages[kArchive] = {{"HTTP/1.1 200 OK\r\n\r\n"}};
  const auto unreadable = internet_.pages;
  internet_.pages[kArchive] = {{"HTTP/1.1 200 OK\r\nContent-Length: 67108864\r\n\r\n"}};
  const auto too_large = internet_.pages;
  internet_.pages.erase(kArchive);
  const auto without_file = internet_.pages;
  // Results are kept as string ids, so that each can be looked up in the language under test.
  const std::tuple<const char*, decltype(stalling), StringId> servers[] = {
      {"no file", without_file, strings::FileNotFound},
      {"stall", stalling, strings::DownloadTimedOut},
      {"unreadable", unreadable, strings::AnswerNotRead},
      {"too large", too_large, strings::DownloadTooLarge}};
  for (const auto& [server, pages, result] : servers) {
    internet_.pages = pages;
    for (const std::string language : board::kPlatformLanguages) {
      // Lets the panel settle before looking, and names panel and language in the failure, since
      // one test covers them all.
      const auto look = [&](const std::string& panel) {
        Settle();
        EXPECT_THAT(ui::TruncatedTexts(), testing::IsEmpty()) << panel << " in " << language;
      };
      // Written before the reboot, so that the utility starts in this language.
      IgnoreStatus(WriteVariable(page_variable::kPlatformLang, kStoredRuntimeVariable,
                                 ByteWriter().TerminatedAscii(language).bytes()),
                   "the test judges the step by what follows");
      PrepareToOpenUtility();
      Reboot();
      controller_.Plug();
      PowerOn();
      ASSERT_TRUE(RunUntil([] { return !ui::VisibleTexts().empty(); }));
      // Texts differ by language, so the way through the pages is by keys alone and depends on the
      // order of the tiles. One Right leads to PPPoE, two lead to the fixed address and none to
      // DHCP, counted afresh after each Escape.
      Press(Key::Right, Key::Enter, Key::Enter);
      look("type");
      Press(Key::Right, Key::Enter, Key::Enter);
      look("pppoe");
      Press(Key::Escape, Key::Right, Key::Right, Key::Enter, Key::Enter);
      look("fixed");
      Press(Key::Escape, Key::Enter, Key::Enter);
      look("note");
      Press(Key::Enter);
      // Sixty seconds have to be enough even for the server that stalls, whose result comes only
      // after the download's time limit.
      ASSERT_TRUE(RunUntil([&] { return Shows(engine::GetText(result)); }, Seconds(60)));
      look(std::string("result after ") + server);
      std::string name = "internet_result_" + std::string(server) + "_" + language;
      // Server names such as "too large" contain blanks, which become underscores in the
      // screenshot's name.
      std::replace(name.begin(), name.end(), ' ', '_');
      Screenshot(name);
    }
  }
  // Each run asks once for the index and once for the archive. With four servers that makes eight
  // requests per language, so a run that stopped early or tried again would show.
  EXPECT_EQ(internet_.requests.size(),
            2 * std::size(servers) * std::size(board::kPlatformLanguages));
}

}  // namespace
