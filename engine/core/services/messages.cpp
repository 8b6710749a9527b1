#include "engine/core/services/messages.h"

#include <utility>

#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "strings/engine.h"

namespace engine {

std::optional<uint8_t> ShowMessageBox(TextView title, TextView message, uint8_t type) {
  auto* services = LocateProtocol<BootScreenServicesProtocol>();
  if (!services) return std::nullopt;
  uint8_t choice = 0;
  const Status status =
      services->ShowPostMessageBox(Text(title).c_str(), Text(message).c_str(), type, &choice);
  if (IsError(status)) return std::nullopt;
  return choice;
}

bool ShowMessage(TextView title, TextView message) {
  return ShowMessageBox(title, message, static_cast<uint8_t>(MessageBoxButtons::Ok)).has_value();
}

void ShowSaveFailure() {
  ShowMessage(GetText(strings::SaveFailedTitle), GetText(strings::SaveFailedMessage));
}

void TellOfRepairedSettings() {
  if (!TheEngineState().settings_repaired || std::exchange(TheEngineState().repair_told, true))
    return;
  ShowMessage(GetText(strings::SettingsRepairedTitle), GetText(strings::SettingsRepairedMessage));
}

}  // namespace engine
