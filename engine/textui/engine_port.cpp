#include "engine/textui/engine_port.h"

#include "engine/textui/application/application.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/version_banner.h"

namespace textui {

bool EnginePort::Confirm(const engine::Query& query) {
  return ShowQueryPopup(query.title, query.message, MessageBoxButtons::YesNo) == kFirstButton;
}

void EnginePort::SetVersionBanner() { textui::SetVersionBanner(); }

std::optional<size_t> EnginePort::CurrentPage() const {
  if (const CApplication* application = CApplication::Instance())
    return application->current_page();
  return std::nullopt;
}

void EnginePort::MarkPageChanged() {
  if (CApplication* application = CApplication::Instance()) application->MarkPageChanged();
}

void EnginePort::OnValuesReplaced() {
  MarkPageChanged();
  if (CApplication* application = CApplication::Instance()) application->EndEditing();
}

void EnginePort::DestroyApplication() { CApplication::Destroy(); }

void EnginePort::KeepApplicationRunning() {
  if (CApplication* application = CApplication::Instance()) application->set_exit_requested(false);
}

}  // namespace textui
