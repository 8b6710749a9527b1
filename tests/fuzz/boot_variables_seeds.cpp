// Writes a set of well-formed boot variables, from which their fuzzer starts.

#include "platform/byte_writer.h"
#include "platform/formats/legacy_dev_order.h"
#include "platform/formats/load_option.h"
#include "tests/host/fake/project_files.h"

int main() {
  // This option is written twice, as the first boot option and as the driver option.
  const LoadOption system{.description = u"OS",
                          .path = DevicePath().Append(efi::HardDriveNode{1}).AppendFile(u"a")};
  const LoadOption legacy{.description = u"HD",
                          .path = DevicePath().Append(efi::BbsNode{2}),
                          .second_path = DevicePath().Append(efi::SataNode{3})};
  // Shares the BBS path of the option before it, but has neither a description nor a second path.
  const LoadOption hard_disks{.path = legacy.path};
  ByteVector groups;
  LegacyGroup{2, {0xFF05, 3, 0x40}}.AppendTo(groups);

  // In the order of the fuzzer's variables.
  const ByteVector values[] = {system.Serialize(),
                               legacy.Serialize(),
                               hard_disks.Serialize(),
                               system.Serialize(),
                               ByteWriter().U32(1 << 30).U32(0).U16(0).U32(0x0F).Take(),
                               ByteWriter().U16(1).U16(0).U16(0).Take(),
                               groups,
                               ToVector(legacy.second_path->bytes())};
  // Each record is the index, the size and the value. The boot order, for example, becomes 5, 6
  // and then its six bytes, which name option 0 twice. The size has a single byte, so a value must
  // stay within 255 bytes, or the reader would take its tail for further records.
  ByteWriter seed;
  for (size_t i = 0; i < std::size(values); ++i) seed.U8(i).U8(values[i].size()).Append(values[i]);
  fake::WriteHostFile(fake::BuildPath("generated/seeds/boot_variables/well_formed"), seed.bytes());
}
