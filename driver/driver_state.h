#pragma once

#include "engine/boot/boot_manager.h"
#include "engine/textui/engine_port.h"
#include "platform/efi/system_table.h"
#include "platform/singleton.h"
#include "setup/entry/graphical_setup.h"
#include "setup/entry/toolkit_hosts.h"
#include "tools/profiles/profile_page.h"
#include "tools/tool_pages.h"

namespace driver {

// What the driver keeps from its entry until it is unloaded.
struct DriverState {
  // How the higher layers answer the ports of the lower ones. They hold no state of their own;
  // they are made here so that they outlive their callers.
  struct Ports {
    textui::EnginePort text_ui;
    boot::BootManager boot_manager;
    setup::GraphicalSetup graphical_setup;
    tools::ProfileService board_tools;
    setup::LoopHost loop_host;
    setup::ItemHost item_host;
    setup::PointerHost pointer_source;
    tools::ToolPages tool_pages;
  };

  // The tables that the firmware handed over first. The engine keeps working on them should it be
  // entered again with others.
  efi::SystemTable* first_system_table = nullptr;
  // Where the engine status protocol is installed.
  efi::Handle status_handle = nullptr;
  Ports ports;
};

inline DriverState& DriverData() { return Singleton<DriverState>(); }

}  // namespace driver
