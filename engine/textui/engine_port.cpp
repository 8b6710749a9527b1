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
  if (const Application* application = Application::Instance()) return application->current_page();
  return std::nullopt;
}

void EnginePort::MarkPageChanged() {
  if (Application* application = Application::Instance()) application->MarkPageChanged();
}

void EnginePort::OnValuesReplaced() {
  MarkPageChanged();
  if (Application* application = Application::Instance()) application->EndEditing();
}

void EnginePort::DestroyApplication() { Application::Destroy(); }

void EnginePort::KeepApplicationRunning() {
  if (Application* application = Application::Instance()) application->set_exit_requested(false);
}

}  // namespace textui
