/*
 * Brings up the engine for the form tests and gives them short ways to its pages, rows and values.
 * The constructor registers the generated strings, puts recorders in place of the box services and
 * indexes setup data without formsets. UseStaticFormsets repeats that last step with other
 * formsets. Rows are found by the prompt on display, so the pages have to be built before a test
 * asks for one.
 */
#include "tests/host/engine_core/forms_fixture.h"

#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/control_value.h"
#include "platform/services.h"
#include "scripts/setup_data/images.h"
#include "tests/host/fake/project_files.h"

namespace {

struct ShownBoxes {
  std::vector<std::string> texts;
};

// The box services are plain function pointers without a context, so the recorders share this one
// object.
ShownBoxes& Shown() { return Singleton<ShownBoxes>(); }

// The two box services differ in their last two parameters only, which are ignored here, so one
// body serves both.
template <typename Option, typename Output>
Status EFIAPI RecordBox(const char16_t* title, const char16_t* text, Option, Output*) {
  Shown().texts.push_back(Narrow(title) + ": " + Narrow(text));
  return Status::Success;
}

}  // namespace

FormsTest::FormsTest() {
  const ByteVector strings = fake::ReadHostFile(fake::BuildPath("generated/strings.hii"));
  engine::TheEngineState().KeepOwnStrings(AddPackageList(Guid{}, strings));
  screen_services_.ShowPostMessageBox = RecordBox<uint8_t, uint8_t>;
  screen_services_.ShowTimedInfoBox = RecordBox<size_t, efi::Event>;
  EXPECT_OK(InstallProtocol(screen_services_));
  UseStaticFormsets({});
}

void FormsTest::UseStaticFormsets(std::vector<Bytes> formsets) {
  setup_data::Description description = setup_data::DescribeEngine();
  description.formsets = std::move(formsets);
  const Result<setup_data::Images> images = BuildImages(description);
  ASSERT_OK(images);
  // The section begins with a GUID, and the index takes what follows it.
  ASSERT_OK(engine::IndexSetupData(Bytes(images->section).subspan(sizeof(Guid))));
}

engine::Page& FormsTest::PageOf(const FormsDriver& driver, efi::FormId form) {
  const engine::Page* page = Data().FindPageOfHandle(driver.handle(), form);
  if (!page) fake::Die("no page of form " + std::to_string(form));
  return Data().pages()[page->index];
}

engine::Control& FormsTest::Row(std::string_view prompt) {
  for (const engine::Page& page : Data().pages()) {
    for (engine::Control* control : page.controls) {
      // With equal prompts the first in page order wins; controls without an opcode are passed
      // over.
      if (control->opcode && PromptOf(*control) == prompt) return *control;
    }
  }
  fake::Die("no row " + std::string(prompt));
}

std::string FormsTest::PromptOf(const engine::Control& control) {
  return Narrow(engine::GetText(control.handle, control.prompt));
}

Status FormsTest::Edit(const engine::Control& control, uint64_t number) {
  // The old value has to be kept before the next line overwrites it.
  engine::SaveControlOldValue(&control);
  RETURN_IF_ERROR(SetControlNumber(control, number));
  if (!control.has_callback) return Status::Success;
  return CallControlCallback(control, engine::CallbackRequest::Change);
}

uint64_t FormsTest::ValueOf(const engine::Control& control) {
  const Result<uint64_t> value = GetControlNumber(control);
  EXPECT_OK(value);
  // A failed read fails the test and counts as 0, so the caller can go on.
  return value.value_or(0);
}

std::vector<std::string>& FormsTest::Boxes() { return Shown().texts; }
