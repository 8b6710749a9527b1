// Writes the opcodes of the test formsets, from which the IFR fuzzer starts.

#include "forms/every_kind.h"
#include "forms/expression_cases.h"
#include "forms/interactive.h"
#include "tests/host/fake/project_files.h"

namespace {

// The fuzzer supplies the package header, the FORM_SET and its END.
void WriteSeed(const std::string& name, Bytes package) {
  const Bytes opcodes = package.first(package.size() - sizeof(efi::IfrHeader))
                            .subspan(sizeof(efi::HiiPackageHeader) + sizeof(efi::IfrFormSet));
  fake::WriteHostFile(fake::BuildPath("generated/seeds/ifr/" + name), opcodes);
}

}  // namespace

int main() {
  WriteSeed("every_kind", forms::every_kind::kPackage);
  WriteSeed("expression_cases", forms::expression_cases::kPackage);
  WriteSeed("interactive", forms::interactive::kPackage);
}
