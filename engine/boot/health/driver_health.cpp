#include "engine/boot/health/driver_health.h"

#include <string>
#include <vector>

#include "engine/boot/identity/device_path_text.h"
#include "engine/boot/identity/handle_users.h"
#include "engine/boot/options/order_variables.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/services/messages.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/textui/application/application.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "platform/efi/component_name.h"
#include "platform/efi/driver_health.h"
#include "platform/format.h"
#include "platform/pool.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables/page_variables.h"
#include "strings/boot.h"

namespace boot {
namespace {

using efi::ComponentNameProtocol;
using efi::DriverHealthProtocol;
using efi::HealthStatus;

constexpr size_t kMaxMessages = 15;
constexpr TextView kStatusTexts[] = {u"Healthy", u"Repair Required",    u"Configuration Required",
                                     u"Failed",  u"Reconnect Required", u"Reboot Required"};

struct Report {
  HealthStatus status{};
  Text messages;
  efi::HiiHandle form = nullptr;
};

Text JoinMessages(const efi::HealthMessage* list) {
  Text text;
  for (size_t i = 0; list && i < kMaxMessages && list[i].strings; ++i) {
    const auto id = static_cast<StringId>(list[i].string_id);
    if (id != engine::kNoString) text += engine::GetText(list[i].strings, id) + u'\n';
  }
  return text;
}

// Something that a driver reports on: itself, one of its controllers, or a child of that.
struct Patient {
  Result<Report> Examine() const {
    auto* health = HandleProtocol<DriverHealthProtocol>(driver);
    if (!health) return Status::NotFound;
    Report report;
    efi::HealthMessage* list = nullptr;
    RETURN_IF_ERROR(
        health->GetHealthStatus(health, controller, child, &report.status, &list, &report.form));
    report.messages = JoinMessages(PoolPtr<efi::HealthMessage>(list).get());
    return report;
  }

  Status Repair() const {
    auto* health = HandleProtocol<DriverHealthProtocol>(driver);
    return health ? health->Repair(health, controller, child, nullptr) : Status::NotFound;
  }

  // In the driver's first language.
  std::optional<Text> Name() const {
    auto* names = HandleProtocol<ComponentNameProtocol>(driver);
    if (!names) return std::nullopt;
    const std::string_view languages = AsciiAt(names->SupportedLanguages);
    const std::string language(languages.substr(0, languages.find(';')));
    const char16_t* name = nullptr;
    const Status status =
        controller ? names->GetControllerName(names, controller, child, language.c_str(), &name)
                   : names->GetDriverName(names, language.c_str(), &name);
    return IsOk(status) && name ? std::optional<Text>(name) : std::nullopt;
  }

  efi::Handle driver = nullptr;
  efi::Handle controller = nullptr;
  efi::Handle child = nullptr;
  // As the user last saw it.
  HealthStatus status{};
};

std::vector<Patient>& Controllers() { return Singleton<std::vector<Patient>>(); }

efi::Handle DriverAt(size_t index) {
  const std::vector<efi::Handle> drivers = LocateHandles<DriverHealthProtocol>();
  return index < drivers.size() ? drivers[index] : nullptr;
}

Text Row(const Text& name, HealthStatus status) {
  const auto index = static_cast<size_t>(status);
  if (index >= std::size(kStatusTexts)) return name;
  return FormatWideString(u"%s     %s", name, kStatusTexts[index]);
}

void BuildControllerHealthList(efi::Handle driver) {
  Controllers().clear();
  auto* health = driver ? HandleProtocol<DriverHealthProtocol>(driver) : nullptr;
  if (!health) return;
  const auto add_if_reported = [&](efi::Handle controller, efi::Handle child) {
    HealthStatus status{};
    if (IsOk(health->GetHealthStatus(health, controller, child, &status, nullptr, nullptr))) {
      Controllers().push_back({driver, controller, child, status});
    }
  };
  const std::vector<efi::Handle> handles = AllHandles();
  for (const efi::Handle controller : handles) {
    add_if_reported(controller, nullptr);
    for (const efi::Handle child : handles) add_if_reported(controller, child);
  }
}

void ShowMessages(const Report& report) {
  if (report.messages.empty()) return;
  engine::ShowMessage(engine::GetText(strings::DriverHealthTitle), report.messages);
}

bool Confirm(StringId question) {
  uint8_t choice = textui::kNoChoice;
  IgnoreStatus(
      BootScreenServices().ShowPostMessageBox(
          engine::GetText(strings::DriverHealthTitle).c_str(), engine::GetText(question).c_str(),
          static_cast<uint8_t>(MessageBoxButtons::OkCancel), &choice),
      "a box that cannot be shown reads as no");
  return choice == textui::kFirstButton;
}

void LinkToForm(engine::Control& control, efi::HiiHandle form) {
  for (engine::Page& page : engine::Model().pages()) {
    if (!form || page.handle != form) continue;
    control.destination = page.index;
    page.hidden = false;
    page.parent = control.page;
    if (auto* application = textui::Application::Instance())
      application->OpenRebuiltPage(page.index);
    return;
  }
}

void Reconnect(const Patient& patient) {
  if (!Confirm(strings::DriverHealthReconnect)) return;
  IgnoreStatus(BootServices().DisconnectController(patient.controller, nullptr, nullptr),
               "the health is asked again just below");
  IgnoreStatus(BootServices().ConnectController(patient.controller, nullptr, nullptr, true),
               "the health is asked again just below");
}

void Reboot() {
  if (!Confirm(strings::DriverHealthReboot)) return;
  for (const Patient& patient : Controllers()) {
    if (patient.status == HealthStatus::RepairRequired) {
      IgnoreStatus(patient.Repair(), "a controller that is not mended is restarted as it is");
    }
  }
  ResetSystem(efi::ResetType::Cold);
}

}  // namespace

void CountDriverHealthDrivers() {
  KeepStoredValueIfRefused(
      WriteCount(page_variable::kHealthDriverCount, LocateHandles<DriverHealthProtocol>().size()));
}

std::optional<Text> GetDriverHealthName(size_t index) {
  const Patient driver{DriverAt(index)};
  if (!driver.driver) return std::nullopt;
  std::optional<Text> name = driver.Name();
  if (!name) {
    const Result<DevicePath> path = DevicePath::OfHandle(driver.driver);
    name = path ? DevicePathToText(*path) : FormatWideString(u"Driver At Handle %x", driver.driver);
  }
  const Result<Report> report = driver.Examine();
  return report ? Row(*name, report->status) : *name;
}

Status CountDriverHealthControllers(size_t driver) {
  BuildControllerHealthList(DriverAt(driver));
  const uint64_t count = Controllers().size();
  const VariableId& id = boot_variable::kHealthControllerCount;
  CopyBytes(engine::FindCachedVariable(id.name, id.guid), AsBytes(count));
  return WriteVariable(id, kVolatileBootVariable, AsBytes(count));
}

std::optional<Text> GetControllerHealthName(size_t index) {
  if (index >= Controllers().size()) return std::nullopt;
  Patient& patient = Controllers()[index];
  const Result<Report> report = patient.Examine();
  if (!report) return std::nullopt;
  patient.status = report->status;
  const Text unnamed =
      FormatWideString(u"Controller %x Child %x", patient.controller, patient.child);
  return Row(patient.Name().value_or(unnamed), patient.status);
}

void ProcessDriverHealth(engine::Control& control, size_t index) {
  if (index >= Controllers().size()) return;
  const Patient patient = Controllers()[index];
  if (patient.status == HealthStatus::ReconnectRequired) return Reconnect(patient);
  if (patient.status == HealthStatus::RebootRequired) return Reboot();
  if (patient.status == HealthStatus::RepairRequired && IsError(patient.Repair())) return;

  const Result<Report> report = patient.Examine();
  if (!report) return;
  Controllers()[index].status = report->status;
  ShowMessages(*report);
  if (report->status == HealthStatus::ConfigurationRequired) LinkToForm(control, report->form);
}

Status CheckBootDeviceDriverHealth(const DevicePath& path) {
  ASSIGN_OR_RETURN(const LocatedDevice device,
                   LocateDevicePath(efi::DevicePathProtocol::kGuid, path));
  for (const efi::Handle driver : LocateHandles<DriverHealthProtocol>()) {
    if (!IsOpenedByDriver(driver, device.handle) && !IsOpenedByDriver(device.handle, driver))
      continue;
    const Patient patient{driver, device.handle};
    ASSIGN_OR_RETURN(const Report before, patient.Examine());
    if (!IsProtocolInstalled(efi::FormBrowser2Protocol::kGuid)) return Status::NotFound;
    if (before.status == HealthStatus::RepairRequired && IsError(patient.Repair())) break;
    const Result<Report> after = patient.Examine();
    if (after && after->status == HealthStatus::Healthy) return Status::Success;
    break;
  }
  return Status::Unsupported;
}

}  // namespace boot
