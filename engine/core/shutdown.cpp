#include "engine/core/shutdown.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/ports/text_ui_port.h"
#include "engine/core/services/setup_services.h"
#include "engine/core/strings/text_metrics.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "platform/efi/text_output.h"
#include "platform/services.h"

namespace engine {
namespace {

// Deeper than this, the text-mode application belongs to an outer boot flow.
constexpr uint32_t kDeepestOwningBootFlow = 2;

// For what runs next: a reset console, blank and without a cursor.
void BlankConsole() {
  efi::SimpleTextOutputProtocol* console = SystemTable().ConOut;
  if (!console) return;
  ShowIfPossible(console->Reset(console, false));
  ShowIfPossible(console->ClearScreen(console));
  ShowIfPossible(console->EnableCursor(console, false));
}

}  // namespace

void ShutdownSetupEngine() {
  if (TheEngineState().boot_flow_depth() <= kDeepestOwningBootFlow) {
    TextUi().DestroyApplication();
  } else {
    TextUi().KeepApplicationRunning();
  }
  CloseRefreshEvents();
  SendFormCallbackToAll(CallbackRequest::FormClose);
  WithdrawVariableCacheTables();
  FreeVariableCache();
  FreeDefaultCaches();
  FreeDynamicPages();
  FreeGlyphWidths();
  BlankConsole();
}

}  // namespace engine
