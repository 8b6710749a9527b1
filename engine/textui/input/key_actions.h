#pragma once

#include "engine/core/input/action_kind.h"
#include "platform/protocols/dialog_records.h"
#include "platform/protocols/key_code_input.h"
#include "platform/result.h"

namespace textui {

using engine::ActionKind;

// The functions registered on the key and mouse hooks; consumers call the hooks instead.
ActionKind GetKeyActionCode(KeyRecord key);
ActionKind GetMouseActionCode(engine::MouseRecord mouse);

// What a key or a mouse event means, as the board's hooks say, else as the two above say.
ActionKind RunKeyHook(const KeyRecord& key);
ActionKind RunControlHook(const engine::MouseRecord& mouse);

// A wanted state that names both keys of a pair accepts either; state 0 accepts no modifier.
bool KeyShiftStateMatches(uint32_t key_state, uint32_t wanted_state);

bool KeyMatches(const KeyRecord& key, const KeyEntry& entry);
KeyEntry ToKeyEntry(const KeyRecord& key);

// Caps Lock, Num Lock, Scroll Lock, or a modifier pressed alone.
bool IsLockOrModifierKey(const KeyRecord& key);

// Waits up to 50 ms for a key (NotReady when none came) and drops the keys typed behind it.
Result<KeyRecord> ReadKeyStroke();

}  // namespace textui
