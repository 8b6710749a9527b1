#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/port.h"
#include "platform/status.h"
#include "platform/text.h"

namespace engine {

struct Control;

// What the engine needs of the boot manager. Most of it concerns the three orders (`BootOrder`,
// `DriverOrder` and `LegacyDevOrder`), whose cached form differs from the stored one: a disabled
// position holds a number that no option uses.
class BootManagerPort {
 public:
  virtual ~BootManagerPort() = default;

  // Turns an order just read from storage into its cached form.
  virtual void MarkDisabledPositions(VariableIndex /*order*/, MutableBytes /*value*/) {}

  // The whole cached order after the user put `choice` at byte `offset`. With no answer the
  // choice is stored as it is.
  virtual std::optional<ByteVector> EditOrder(VariableIndex /*order*/, size_t /*offset*/,
                                              uint16_t /*choice*/) {
    return std::nullopt;
  }

  // The entry next to the one at byte `offset` of a cached order, or that entry itself when it
  // cannot move that way.
  virtual std::optional<uint16_t> OrderNeighbour(VariableIndex /*order*/, size_t /*offset*/,
                                                 bool /*towards_front*/) {
    return std::nullopt;
  }

  // Stores a cached order, with the options' active flags or the list of disabled devices that
  // go with it, and deletes the options that the user deleted.
  virtual Status SaveOrder(VariableIndex /*order*/) { return Status::Success; }

  // `DefaultLegacyDevOrder` with its groups in their stored sequence; empty when it does not fit
  // the devices present.
  virtual ByteVector MatchDefaultLegacyDevOrder(Bytes /*image*/) { return {}; }
  // Replaces the cached `LegacyDevOrder` by the groups of `defaults`.
  virtual void ReorderLegacyDevOrder(Bytes /*defaults*/) {}

  // The user discards the changes, and the cache is about to be read from storage again: the
  // options deleted since the last save come back.
  virtual void RestoreDeletedOptions() {}
  // After a discard or the loading of defaults: puts the number of devices of the legacy option
  // that the priorities page shows, if it still exists, back into the cache.
  virtual void RefreshLegacySelection() {}

  // Fills the drive-security record with the state of the current drive.
  virtual void GetHddSecurityState(MutableBytes /*record*/) {}
  // Success when the current drive has the password that the control stands for and, if `verify`
  // is set, takes this text for it.
  virtual Status UnlockHddFromControl(const Control&, TextView /*password*/, bool /*verify*/) {
    return Status::Unsupported;
  }
  // Sets that password on the current drive, or removes it for an empty text.
  virtual Status HddPasswordControlCallback(const Control&, TextView /*password*/) {
    return Status::Unsupported;
  }

  // Does what a special reference stands for, such as booting; nothing for an ordinary one.
  virtual bool BootOverride(Control&) { return false; }

  // For another driver that opens setup during POST. Each does nothing the second time.
  virtual void ShowSignOn() {}
  virtual void StopPostKeyTimer() {}
};

inline BootManagerPort& BootManager() { return PortOf<BootManagerPort>(); }

}  // namespace engine
