#include "ui/runtime/input/pointer_source_port.h"
#include "ui/runtime/loop/loop_host_port.h"
#include "ui/runtime/loop/loop_state.h"
#include "ui/runtime/loop/ui_loop.h"
#include "ui/runtime/view/ui_object.h"

namespace ui {

void RunSetupMainLoop() {
  LoopState& state = Loop();
  state.stop_main = false;
  while (!state.stop_main) {
    DrawAndPoll();
    LoopHost().ShowDeferredPage();
    LoopHost().TakeInDriverChanges();
    FlushUpdateQueue();
    PointerSource().Service();
  }
  state.stop_main = false;  // Popups may run before the next main loop does.
}

}  // namespace ui
