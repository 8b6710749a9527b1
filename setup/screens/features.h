#pragma once

#include <functional>
#include <vector>

#include "gfx/geometry.h"
#include "platform/singleton.h"
#include "platform/text.h"

namespace ui {
struct CurveRecord;
}

namespace setup {

class PageNode;
class Screen;

// A RAID volume as the dashboard lists it in place of the ports that it is made of.
struct RaidVolumeLine {
  Text name;
  Text details;  // Its level and size.
};

// A call that does nothing until somebody is connected to it.
template <typename... Arguments>
class Feature {
 public:
  void Connect(std::function<void(Arguments...)> function) { function_ = std::move(function); }
  void operator()(Arguments... arguments) const {
    if (function_) function_(arguments...);
  }

 private:
  std::function<void(Arguments...)> function_;
};

// What the setup screens open without knowing it. driver/setup_features.cpp connects them.
struct Features {
  // Setup is starting, and the screen is up; later, the settings have been read for the first time.
  Feature<> on_setup_started;
  Feature<> on_settings_prepared;
  Feature<> on_setup_ending;
  // A discard or a load of defaults has replaced the cached settings.
  Feature<> on_settings_replaced;
  Feature<Screen&> on_screen_shown;

  Feature<> show_front_page;
  Feature<> show_simple_page;
  Feature<> open_tree_map;
  Feature<> open_fan_control;
  Feature<> open_tuning_wizard;
  Feature<> resume_raid_wizard;  // After the reset that the wizard asked for.
  Feature<> open_update_utility;
  Feature<> take_screenshot;
  Feature<> show_save_reset_popup;
  Feature<> show_last_modified;

  // Each time their page of the advanced frame is opened, these append to its list of rows.
  Feature<PageNode&> add_favourite_rows;
  Feature<PageNode&> add_slot_panels;

  // Appends the volumes of the RAID controller, when it runs in RAID mode.
  Feature<std::vector<RaidVolumeLine>&> list_raid_volumes;

  // Reloads the fan records, and gives the processor fan's in the pixels of a plot of this size.
  Feature<gfx::Point, ui::CurveRecord&> read_cpu_fan_curves;

  Feature<> toggle_soft_keyboard;
  // Whether the on-screen keyboard covers a point; it then takes the presses there. May be empty.
  std::function<bool(gfx::Point)> is_keyboard_at;
};

inline Features& GetFeatures() { return Singleton<Features>(); }

}  // namespace setup
