#include "engine/boot/flow/boot_menu.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/setup_entry.h"
#include "engine/boot/flow/text_boot_menu.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/options/name_strings.h"
#include "engine/boot/options/order_variables.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/textui/layout_metrics.h"
#include "engine/textui/screen/text_screen.h"
#include "strings/boot.h"

namespace boot {
namespace {

constexpr ListOrder kMenuOrder = ListOrder::BootOrder;

constexpr VariableId kBbsPopupCalled{u"BbsPopupCalled", boot_variable::kLastBoot.guid};
constexpr uint32_t kCalledMark = 0x55AA55AA;

struct BootMenu {
  NameStrings names;
  size_t chosen = 0;
  Status chosen_status = Status::Success;
};

BootMenu& Menu() { return Singleton<BootMenu>(); }

std::vector<SelectionListItem> MenuItems() {
  std::vector<SelectionListItem> items;
  for (const BootEntry& entry : ExpandBootList(kMenuOrder)) {
    SelectionListItem item{SelectionListItem::kKeyOnlyId};
    if (!entry.IsDisabled(DisabledTest::ActiveFlag)) {
      const StringId name =
          Menu().names.IdOf(engine::EngineHiiHandle(), items.size(), entry.name());
      item.string_id = static_cast<uint16_t>(name);
    }
    items.push_back(item);
  }
  items.push_back({static_cast<uint16_t>(strings::BootMenuEnterSetup)});
  return items;
}

}  // namespace

Status InitBbsPopup() {
  SignalReadyToBoot();
  KeepStoredValueIfRefused(WriteCount(boot_variable::kBootNowCount, CountBootEntries()));
  RETURN_IF_ERROR(engine::LoadVariableCache());
  textui::TheTextScreen().SetSize(textui::kMaxColumns, textui::kMaxRows);
  return Status::Success;
}

Status ShowBootListPopup() {
  std::vector<SelectionListItem> items = MenuItems();
  uint16_t selection = 0;
  Menu().chosen = 0;
  const Status status = BootScreenServices().ShowSelectionPopup(
      engine::EngineHiiHandle(), static_cast<uint16_t>(strings::BootMenuTitle),
      static_cast<uint16_t>(strings::BootMenuHelp), items.data(), items.size(), &selection);
  if (status == Status::Aborted) engine::Hooks().leaving_post.Run();
  RETURN_IF_ERROR(status);

  if (selection == items.size() - 1) {
    TheBootState().RequestSetup();
  } else {
    Menu().chosen = selection;
  }
  return status;
}

void BootSelectedBbsItem() {
  Menu().chosen_status = Status::Success;
  if (TheBootState().SetupRequested()) return;
  const auto boot_if_enabled = [](size_t index) {
    return IsBootListEntryDisabled(index, kMenuOrder) ? Status::Success
                                                      : BootListEntry(index, kMenuOrder);
  };
  const size_t chosen = Menu().chosen;
  Menu().chosen_status = boot_if_enabled(chosen);
  for (size_t index = 0; index < ExpandBootList(kMenuOrder).size(); ++index) {
    if (index != chosen) TryNextIfBootFails(boot_if_enabled(index));
  }
}

Status ChosenEntryStatus() { return Menu().chosen_status; }

void MarkBbsPopupCalled() {
  WriteVariableIfPossible(kBbsPopupCalled, kVolatileBootVariable, AsBytes(kCalledMark));
  BootSelectedBbsItem();
}

void ShowBbsPopup() {
  textui::TheTextScreen().ClearTextScreen();
  textui::SetLayoutMetrics();
  IgnoreStatus(ShowBootListPopup(), "a popup that cannot open leaves the boot to go on");
  KeepStoredValueIfRefused(ClearBootFlow());
}

void ShowTextBbsMenu() {
  std::vector<Text> names;
  for (const BootEntry& entry : ExpandBootList(kMenuOrder)) names.push_back(entry.name());
  const std::optional<size_t> choice = TextBootMenu(std::move(names)).Run();
  Menu().chosen = choice.value_or(0);
  if (!choice) engine::Hooks().leaving_post.Run();
}

}  // namespace boot
