#pragma once

#include "platform/services.h"
#include "tests/host/fake/machine.h"
#include "tests/host/platform/printing.h"

// A test on the bare fake machine.
class FirmwareTest : public testing::Test, public fake::Machine {
 protected:
  using Button = fake::Button;
  using Key = fake::Key;
};
