#pragma once

#include "engine/core/ports/text_ui_port.h"

namespace textui {

// The text dialogs and the text-mode application, as the engine sees them.
class EnginePort : public engine::TextUiPort {
 public:
  bool Confirm(const engine::Query& query) override;
  void SetVersionBanner() override;

  std::optional<size_t> CurrentPage() const override;
  void MarkPageChanged() override;
  void OnValuesReplaced() override;
  void DestroyApplication() override;
  void KeepApplicationRunning() override;
};

}  // namespace textui
