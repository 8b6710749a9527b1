/*
 * Turns key presses during POST into a decision about how the boot goes on. A timer runs the poll
 * hook, and PollPostHotKeys passes what it reads to ActOn, which records the outcome in the shared
 * boot state. Once setup is requested or the flow is no longer normal, polling stops reading keys.
 * The operating system's request for the firmware's own interface is handled here too, and ends in
 * a stored boot flow.
 */
#include "engine/boot/post/post_keys.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/options/key_options.h"
#include "engine/boot/post/board_keys_port.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/logo.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/saving/save.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/input/key_actions.h"
#include "engine/textui/screen/post_text.h"
#include "platform/event.h"
#include "platform/services.h"
#include "strings/boot.h"

namespace boot {
namespace {

using efi::ScanCode;

constexpr Duration kPollPeriod = Milliseconds(500);

constexpr VariableId kOsIndications = GlobalVariable(u"OsIndications");
constexpr VariableId kOsIndicationsSupported = GlobalVariable(u"OsIndicationsSupported");
constexpr uint64_t kBootToFirmwareUi = 0x1;

struct PostKeys {
  Event timer;
  bool boot_menu_announced = false;
  // A count and not a flag, so that nested boxes work: polling resumes when the last HotKeysAside
  // is gone.
  int boxes_waiting = 0;
};

PostKeys& Keys() { return Singleton<PostKeys>(); }

bool Is(const KeyRecord& key, ScanCode scan_code, char16_t character = 0) {
  return key.scan_code == scan_code && key.character == character;
}

bool TakeSetupKey(const KeyRecord& key) {
  // Setup and boot menu keys count only without a modifier.
  if (!textui::KeyShiftStateMatches(key.shift_state, 0)) return false;
  if (Is(key, ScanCode::Delete) || Is(key, ScanCode::F2) || Is(key, ScanCode::None, u'.')) {
    TheBootState().RequestSetup();
    return true;
  }
  if (!Is(key, ScanCode::F8)) return false;
  // The exchange returns the old value, so the message appears on the first F8 and not on later
  // ones.
  if (!std::exchange(Keys().boot_menu_announced, true)) {
    ShowIfPossible(
        BootScreenServices().ShowBootMessage(engine::GetText(strings::BootMenuEntering).c_str()));
  }
  TheBootState().flow = BootFlow::BootMenu;
  return true;
}

// If several options share a key, the first in the list wins.
bool TakeOptionKey(const KeyRecord& key) {
  for (const KeyOption& hot_key : HotKeys()) {
    if (!textui::KeyMatches(key, hot_key.key)) continue;
    TheBootState().hot_key_option = hot_key.option;
    TheBootState().flow = BootFlow::HotKeyOption;
    return true;
  }
  return false;
}

bool TakeBoardKey(const KeyRecord& key) {
  const KeyAction action = BoardKeys().ClaimPostKey(key);
  if (!action) return false;
  TheBootState().key_handler_action = action;
  TheBootState().flow = BootFlow::KeyHandler;
  return true;
}

void LeaveQuietBoot() {
  // Cleared first, so that the hook and the drawing below already see text POST, and a second Tab
  // finds nothing to leave.
  TheBootState().quiet_boot = false;
  EraseLogo();
  engine::Hooks().post_tab_pressed.Run();
  ShowBootLogo();
}

// Whether the key did something.
bool ActOn(const KeyRecord& key) {
  // The order sets the priority: setup keys beat option keys, which beat the board's. A Tab
  // claimed by one of them does not leave quiet boot.
  if (TakeSetupKey(key) || TakeOptionKey(key) || TakeBoardKey(key)) return true;
  if (!Is(key, ScanCode::None, efi::kCharTab) || !TheBootState().quiet_boot) return false;
  LeaveQuietBoot();
  return true;
}

Status UpdateOsIndications() {
  // Keeps the bits that are already announced and adds this one.
  const uint64_t supported =
      ReadVariable<uint64_t>(kOsIndicationsSupported).value_or(0) | kBootToFirmwareUi;
  RETURN_IF_ERROR(
      WriteVariable(kOsIndicationsSupported, kVolatileRuntimeVariable, AsBytes(supported)));

  uint32_t attributes = 0;
  Result<Buffer> requests = ReadVariableAlloc(kOsIndications, &attributes);
  // A missing or oversized value is replaced by zero; the rest fits the 64-bit load below.
  if (!requests || requests->size() > sizeof(uint64_t)) {
    return WriteVariable(kOsIndications, kStoredRuntimeVariable, AsBytes(uint64_t{0}));
  }
  const uint64_t bits = LoadUnsigned(*requests);
  if (!(bits & kBootToFirmwareUi)) return Status::Success;
  // The flow is stored before the request is cleared, so an interruption between the two leaves
  // the request in place.
  KeepStoredValueIfRefused(StoreBootFlow(BootFlow::FirmwareUi));
  // Clears just the handled bit, so 0x5 becomes 0x4, and keeps the variable's size and attributes.
  StoreUnsigned(*requests, bits & ~kBootToFirmwareUi);
  return WriteVariable(kOsIndications, attributes, *requests);
}

}  // namespace

void PollPostHotKeys() {
  if (!SystemTable().ConIn || TheBootState().SetupRequested() ||
      TheBootState().flow != BootFlow::Normal)
    return;
  // Keys pressed while a box waits are left unread for that box.
  if (Keys().boxes_waiting > 0) return;
  while (const Result<KeyRecord> key = ReadPostKey()) {
    // The first key of a burst that does something counts: what follows it are its own repeats,
    // but a key that does nothing, pressed just before, must not take a setup key's turn.
    if (!ActOn(*key)) continue;
    while (ReadPostKey()) continue;
  }
}

void RunPostKeyHook() { engine::Hooks().poll_post_keys.RunOr(PollPostHotKeys); }

void StartPostKeyTimer() {
  Event& timer = Keys().timer;
  // A second call changes nothing while the timer exists. If creation failed, the event is empty
  // and a later call tries again.
  if (timer) return;
  timer = Event::Every(kPollPeriod, RunPostKeyHook).value_or({});
  // Triggers the first poll at once, without waiting half a second.
  if (timer) timer.Signal();
}

void StopPostKeyTimer() { Keys().timer.Close(); }

HotKeysAside::HotKeysAside() { ++Keys().boxes_waiting; }

HotKeysAside::~HotKeysAside() { --Keys().boxes_waiting; }

void ProcessOsIndications() {
  textui::PostText().Reset();
  KeepStoredValueIfRefused(UpdateOsIndications());
}

// Overwrites the whole scheme, so nothing the caller had set in it remains.
void UseBuiltInColours(engine::ColourScheme& colours) { colours = engine::ColourScheme{}; }

void LoadDefaultsHook(const engine::VariableCache& defaults, const engine::Query* query) {
  engine::LoadDefaultValues(defaults, query);
}

}  // namespace boot
