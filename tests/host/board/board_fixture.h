#pragma once

#include "board/board.h"
#include "tests/host/platform/firmware_fixture.h"

// A test on the reference board after its POST, with the built data files in its flash. The
// driver is not started.
class BoardTest : public FirmwareTest {
 protected:
  BoardTest() {
    flash().AddBuiltSections();
    StartBoard();
  }

  // Again after a PowerCycle().
  static void StartBoard() {
    board::InstallStandIns();
    board::RunPost();
  }
};
