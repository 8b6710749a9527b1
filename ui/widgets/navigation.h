#pragma once

#include "ui/runtime/view/events.h"

namespace ui {

// An item hands a navigation action that it has no use for to its container, as a code.
struct Navigation {
  ActionKind action;
  Notify code;
};

inline constexpr Navigation kNavigations[] = {
    {ActionKind::Left, Notify::Left},     {ActionKind::Right, Notify::Right},
    {ActionKind::Up, Notify::Up},         {ActionKind::Down, Notify::Down},
    {ActionKind::PageUp, Notify::PageUp}, {ActionKind::PageDown, Notify::PageDown},
    {ActionKind::Home, Notify::Home},     {ActionKind::End, Notify::End},
    {ActionKind::Tab, Notify::Tab},       {ActionKind::ShiftTab, Notify::ShiftTab},
};

}  // namespace ui
