#pragma once

#include <gtest/gtest.h>

#include "engine/core/model/setup_data.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/singleton.h"
#include "tests/host/engine_core/forms_driver.h"
#include "tests/host/fake/machine.h"
#include "tests/host/platform/printing.h"

// The engine with its strings and its fixed variables, but no board and no screens.
class FormsTest : public testing::Test, public fake::Machine {
 protected:
  FormsTest();

  // Starts again from setup data that was made of these formsets.
  void UseStaticFormsets(std::vector<Bytes> formsets);

  static engine::SetupData& Data() { return engine::Model(); }
  // Both end the test program when there is none.
  static engine::Page& PageOf(const FormsDriver& driver, efi::FormId form);
  static engine::Control& Row(std::string_view prompt);
  static std::string PromptOf(const engine::Control& control);

  // As a view does it: keeps the old value, stores the new one and calls the driver.
  static Status Edit(const engine::Control& control, uint64_t number);
  static uint64_t ValueOf(const engine::Control& control);

  // Each message box and info box so far, as "title: text".
  static std::vector<std::string>& Boxes();

 private:
  BootScreenServicesProtocol screen_services_{};
};
