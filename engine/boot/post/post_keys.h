#pragma once

#include "engine/core/input/colour_scheme.h"
#include "platform/protocols/key_code_input.h"
#include "platform/status.h"

namespace engine {
class VariableCache;
struct Query;
}  // namespace engine

// The hot keys of POST.
namespace boot {

// Turns the waiting keys into requests to the boot flow. Once there is one, keys are left unread.
void PollPostHotKeys();

// Runs the hook that PollPostHotKeys is registered on.
void RunPostKeyHook();

// Polls twice a second until the boot flow takes over.
void StartPostKeyTimer();
void StopPostKeyTimer();

// For a box at POST that waits for the user: while it lives, the poll leaves the keys to the box,
// so that a key meant for the box is never taken for a hot key, or read and dropped.
class HotKeysAside {
 public:
  HotKeysAside();
  HotKeysAside(const HotKeysAside&) = delete;
  ~HotKeysAside();
};

// At engine start: honours the operating system's request for setup.
void ProcessOsIndications();

// The built-in colours of the text interface, for the colour-scheme hook.
void UseBuiltInColours(engine::ColourScheme& colours);

// The load-defaults hook: loads `defaults`, asking `query` first when there is one.
void LoadDefaultsHook(const engine::VariableCache& defaults, const engine::Query* query);

}  // namespace boot
