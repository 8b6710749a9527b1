#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/ports/query.h"
#include "platform/port.h"

namespace engine {

// What the engine needs of the text dialogs and of the text-mode setup application.
class TextUiPort {
 public:
  virtual ~TextUiPort() = default;

  // Asks with Yes and No; true for Yes.
  virtual bool Confirm(const Query&) { return false; }

  virtual void SetVersionBanner() {}

  // The members below do nothing while there is no text-mode application.

  // The index of the page that the application shows; none without an application.
  virtual std::optional<size_t> CurrentPage() const { return std::nullopt; }
  // Something on the current page has changed and must be drawn again.
  virtual void MarkPageChanged() {}
  // Every value was replaced: the page is drawn again and an edit in progress ends.
  virtual void OnValuesReplaced() {}
  virtual void DestroyApplication() {}
  // Clears the application's exit flag, for an outer boot flow that still uses it.
  virtual void KeepApplicationRunning() {}
};

inline TextUiPort& TextUi() { return PortOf<TextUiPort>(); }

}  // namespace engine
