#include "tests/host/engine_textui/text_ui_fixture.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/engine_port.h"
#include "engine/textui/layout_metrics.h"
#include "platform/protocols/firmware_version.h"
#include "platform/services.h"
#include "tests/host/engine_core/forms_driver.h"
#include "tests/host/fake/project_files.h"

TextUiTest::TextUiTest() {
  engine::TheEngineState().KeepOwnStrings(
      AddPackageList(Guid{}, fake::ReadHostFile(fake::BuildPath("generated/strings.hii"))));
  ConnectPort<engine::TextUiPort>(Singleton<textui::EnginePort>());
  textui::SetLayoutMetrics();

  // The board's version changes from release to release; the banner's built-in one does not.
  for (efi::Handle handle : LocateHandles<FirmwareVersionProtocol>()) {
    IgnoreStatus(UninstallProtocol(handle, *HandleProtocol<FirmwareVersionProtocol>(handle)),
                 "the test judges the step by what follows");
  }
}

uint16_t TextUiTest::AddString(TextView text) {
  return static_cast<uint16_t>(engine::AddStringAllLanguages(engine::EngineHiiHandle(), text));
}

std::string TextUiTest::TextAt(size_t column, size_t row, size_t length) {
  Text text;
  for (size_t at = column; at < column + length; ++at) {
    if (const char16_t character = console().At(at, row).character) text += character;
  }
  return fake::ToUtf8(text);
}

size_t TextUiTest::Count(char16_t character, uint8_t attribute) {
  const auto& cells = console().cells();
  return std::count(cells.begin(), cells.end(), fake::TextConsole::Cell{character, attribute});
}

std::string TextUiTest::Picture(size_t column, size_t row, size_t width, size_t height) {
  std::string picture = "\n";
  for (size_t at = row; at < row + height; ++at) {
    const std::string line = TextAt(column, at, width);
    picture += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
  }
  return picture;
}
