#pragma once

#include "engine/core/ports/boot_manager_port.h"

namespace boot {

// The boot manager as the engine's core sees it.
class BootManager : public engine::BootManagerPort {
 public:
  void MarkDisabledPositions(engine::VariableIndex order, MutableBytes value) override;
  std::optional<ByteVector> EditOrder(engine::VariableIndex order, size_t offset,
                                      uint16_t choice) override;
  std::optional<uint16_t> OrderNeighbour(engine::VariableIndex order, size_t offset,
                                         bool towards_front) override;
  Status SaveOrder(engine::VariableIndex order) override;
  ByteVector MatchDefaultLegacyDevOrder(Bytes image) override;
  void ReorderLegacyDevOrder(Bytes defaults) override;
  void RestoreDeletedOptions() override;
  void RefreshLegacySelection() override;
  void GetHddSecurityState(MutableBytes record) override;
  Status UnlockHddFromControl(const engine::Control& control, TextView password,
                              bool verify) override;
  Status HddPasswordControlCallback(const engine::Control& control, TextView password) override;
  bool BootOverride(engine::Control& control) override;
  void ShowSignOn() override;
  void StopPostKeyTimer() override;
};

}  // namespace boot
