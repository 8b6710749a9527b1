// Writes the capsule fuzzer's first inputs: one for each kind of wrapping.

#include "tests/host/fake/project_files.h"
#include "tests/host/tools/capsule_builder.h"

int main() {
  using namespace capsule;
  // The section type that the fuzzer searches for, with two bytes as its content. Every seed wraps
  // this same section.
  const ByteVector code = Section(efi::SectionType::Pe32, ByteVector{'M', 'Z'});
  // The guided seed holds its code uncompressed, which suits a fuzzer whose decoders only copy.
  const std::pair<const char*, ByteVector> seeds[] = {
      {"lzma", Capsule(Nested(Volume(DriverFile(Compressed(2, Lzma(code))))), 32)},
      {"guided", Volume(DriverFile(Guided(efi::kCrc32SectionGuid, Compressed(1, code))))},
      {"long", Volume(DriverFile(Compressed(0, code, Form::Long), Form::Long), 88)},
  };
  for (const auto& [name, bytes] : seeds) {
    fake::WriteHostFile(fake::BuildPath(std::string("generated/seeds/capsule/") + name), bytes);
  }
}
