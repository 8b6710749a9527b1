#include "tests/host/fake/machine.h"

#include <zlib.h>

#include "build_settings.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "tests/host/fake/config_routing.h"
#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

constexpr Guid kDriverPackageList{"B1DA0ADF-4F77-4070-A88E-BFFE1C60529A"};

constexpr Duration kConditionInterval = Milliseconds(20);
constexpr Duration kTimeToTakeKey = Seconds(5);
constexpr Duration kTimeBetweenKeys = Milliseconds(150);
constexpr Duration kTimeBetweenReports = Milliseconds(80);
constexpr int kDragSteps = 8;

Status EFIAPI CalculateCrc32(const void* data, size_t size, uint32_t* crc) {
  if (!data || size == 0) return Status::InvalidParameter;
  *crc = crc32(0, static_cast<const uint8_t*>(data), size);
  return Status::Success;
}

Status EFIAPI SetWatchdogTimer(size_t, uint64_t, size_t, char16_t*) { return Status::Success; }

void EFIAPI Reset(efi::ResetType type, Status, size_t, const void*) {
  Scheduler::Get().Reset(type);
}

}  // namespace

// What a reset takes with it.
class Machine::Firmware : public Service<Firmware> {
 public:
  explicit Firmware(Machine& machine) : memory_(machine.memory_megabytes) {
    memory_.Fill(boot_);
    scheduler_.Fill(boot_);
    handles_.Fill(boot_);
    machine.images_.Fill(boot_);
    machine.variables_.Fill(runtime_);
    machine.clock_.Fill(runtime_);
    AttachToFirmware(nullptr, &system_);

    chipset_.Install();
    hii_.Install();
    routing_.Install();
    display_.Install();
    console_.Install(system_);
    keyboard_.Install(system_);
    tablet_.Install();
    machine.flash_.Install();
    RefreshSystemTableCrc();

    efi::Handle image = machine.images_.AddDispatched(build_settings::kDriverFile);
    IgnoreStatus(InstallProtocol(image, efi::kHiiPackageListProtocolGuid, driver_strings_.data()),
                 "the fake goes on whatever this returns, as the firmware does");
    AttachToFirmware(image, &system_);
  }

 private:
  Status InstallConfigurationTable(const Guid* guid, void* table) {
    std::erase_if(tables_, [&](const auto& entry) { return entry.VendorGuid == *guid; });
    if (table) tables_.push_back({*guid, table});
    system_.NumberOfTableEntries = tables_.size();
    system_.ConfigurationTable = tables_.data();
    RefreshSystemTableCrc();
    return Status::Success;
  }

  Memory memory_;
  Scheduler scheduler_;
  HandleDatabase handles_;
  Chipset chipset_;
  HiiDatabase hii_;
  ConfigRouting routing_;
  Display display_;
  TextConsole console_;
  Keyboard keyboard_;
  Tablet tablet_;

  ByteVector driver_strings_ =
      MakePackageList(kDriverPackageList, ReadHostFile(BuildPath("generated/strings.hii")));
  std::vector<efi::ConfigurationTableEntry> tables_;
  efi::BootServices boot_{
      .InstallConfigurationTable = FAKE_SERVICE(Firmware::InstallConfigurationTable),
      .SetWatchdogTimer = SetWatchdogTimer,
      .CalculateCrc32 = CalculateCrc32};
  efi::RuntimeServices runtime_{.ResetSystem = Reset};
  efi::SystemTable system_{.Hdr = {.HeaderSize = sizeof system_},
                           .FirmwareVendor = u"Fake",
                           .RuntimeServices = &runtime_,
                           .BootServices = &boot_};
};

Machine::Machine() { PowerOn(); }

Machine::~Machine() { PowerOff(); }

void Machine::PowerCycle() {
  PowerOff();
  PowerOn();
}

void Machine::PowerOn() {
  firmware_ = std::make_unique<Firmware>(*this);
  for (Drive& drive : drives_) drive.Plug();
}

void Machine::PowerOff() {
  scheduler().Freeze();
  DestroySingletons();
  clock_.KeepOverPowerOff();
  variables_.ForgetVolatile();
  images_.ForgetLoaded();
  firmware_ = nullptr;
}

void Machine::Start(std::function<void()> firmware) {
  scheduler().Start(std::move(firmware));
  RunFor(kTimeBetweenKeys);
}

bool Machine::RunUntil(const std::function<bool()>& condition, Duration limit) {
  const Duration deadline{scheduler().now().microseconds + limit.microseconds};
  while (!condition()) {
    if (HasReset() || scheduler().now() >= deadline) return false;
    RunFor(kConditionInterval);
  }
  return true;
}

bool Machine::RunToEnd() {
  return RunUntil([this] { return !IsRunning() && !HasReset(); });
}

bool Machine::RunToReset() {
  return RunUntil([this] { return HasReset(); });
}

void Machine::Press(Key key) {
  keyboard().Push(key);
  std::ignore = RunUntil([this] { return keyboard().IsEmpty(); }, kTimeToTakeKey);
  RunFor(kTimeBetweenKeys);
}

void Machine::Type(TextView text) {
  for (const char16_t character : text) Press(character);
}

void Machine::MovePointer(int x, int y) {
  tablet().MoveTo(x, y);
  RunFor(kTimeBetweenReports);
}

void Machine::HoldButton(Button button) {
  tablet().Hold(button);
  RunFor(kTimeBetweenReports);
}

void Machine::Click(int x, int y, Button button) {
  MovePointer(x, y);
  HoldButton(button);
  HoldButton(Button::None);
  RunFor(kTimeBetweenKeys);
}

void Machine::Drag(int from_x, int from_y, int to_x, int to_y) {
  MovePointer(from_x, from_y);
  HoldButton(Button::Left);
  for (int step = 1; step <= kDragSteps; ++step) {
    MovePointer(from_x + (to_x - from_x) * step / kDragSteps,
                from_y + (to_y - from_y) * step / kDragSteps);
  }
  HoldButton(Button::None);
  RunFor(kTimeBetweenKeys);
}

void Machine::TurnWheel(int steps_up) {
  for (int step = 0; step < std::abs(steps_up); ++step) {
    tablet().TurnWheel(steps_up > 0 ? 1 : -1);
    RunFor(kTimeBetweenKeys);
  }
}

Drive& Machine::AddDrive(Drive::Bus bus, Text label) {
  Drive& drive = drives_.emplace_back(bus, drives_.size(), std::move(label));
  drive.Plug();
  return drive;
}

}  // namespace fake
