#include "engine/boot/post/setup_launcher.h"

#include <vector>

#include "engine/boot/boot_state.h"
#include "engine/boot/options/option_table.h"
#include "engine/boot/post/graphics.h"
#include "engine/boot/post/logo_table.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/languages.h"
#include "platform/services.h"

namespace boot {
namespace {

using Item = SetupLauncherProtocol::Item;

// What the launcher is given the address of, and that has no such form anywhere else.
struct SharedState {
  void Refresh() {
    gop = LocateGop();
    free_boot_number = BootOptions().free_number();
    free_driver_number = DriverOptions().free_number();
    wide_codes.clear();
    languages.clear();
    wide_codes.reserve(engine::Languages().size());
    for (const engine::Language& language : engine::Languages()) {
      wide_codes.push_back(Widen(language.code));
      languages.push_back({language.code.c_str(), wide_codes.back().c_str(), language.name.c_str(),
                           static_cast<uint16_t>(language.name_id)});
    }
    language_count = languages.size();
  }

  efi::GraphicsOutputProtocol* gop = nullptr;
  std::vector<Text> wide_codes;
  std::vector<SetupLauncherProtocol::Language> languages;
  size_t language_count = 0;
  uint32_t scratch = 0;
  uint16_t free_boot_number = 0;
  uint16_t free_driver_number = 0;
};

// The launcher's SetItem takes every item's address as writable, as it writes the scratch word that
// it is given; the engine's strings and phase are handed out to be read, and stay the engine's to
// change.
template <typename T>
void* ForReading(const T* item) {
  return const_cast<T*>(item);
}

}  // namespace

SetupLauncherProtocol* InitSetupLauncher() {
  auto* launcher = LocateProtocol<SetupLauncherProtocol>();
  if (!launcher) return nullptr;
  SharedState& shared = Singleton<SharedState>();
  shared.Refresh();
  LogoTable& logo = Logos();

  const struct {
    Item item;
    void* first;
    void* second;
  } items[] = {
      {Item::HiiHandle, ForReading(engine::TheEngineState().HiiHandleForOtherDrivers()), nullptr},
      {Item::Languages, shared.languages.data(), &shared.language_count},
      {Item::GraphicsOutput, &shared.gop, nullptr},
      {Item::BootPhase, nullptr, ForReading(engine::TheEngineState().PhaseForOtherDrivers())},
      {Item::QuietBoot, nullptr, &TheBootState().quiet_boot},
      {Item::Scratch, nullptr, &shared.scratch},
      {Item::FreeBootNumber, nullptr, &shared.free_boot_number},
      {Item::FreeDriverNumber, nullptr, &shared.free_driver_number},
      {Item::LogoTable, nullptr, &logo.table},
      {Item::LogoTableKey, nullptr, &logo.key},
  };
  Status last = Status::Success;
  for (const auto& entry : items)
    last = launcher->SetItem(entry.item, true, entry.first, entry.second);
  launcher->Attach(ImageHandle(), &SystemTable());
  return IsOk(last) ? launcher : nullptr;
}

}  // namespace boot
