// The hand-off of an update boot. With an even first byte the board starts one from what it finds:
// {u8 attributes, u8 mode, \UPDATE.CAP}. With an odd one the hand-off blocks are a series of
// {u8 kind, u8 size, bytes}: the first block's mode, a capsule, a block of another type, or the
// variable that names the wrapper of capsules. Setup then reads the blocks in both cases.

#include "board/flash/update_boot.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/services.h"
#include "setup/entry/hand_off.h"
#include "tests/host/fake/machine.h"

namespace {

constexpr VariableId kWrapperGuid{u"FwUpdCapGuid", Guid{"8E99C26B-2C18-44CE-9F89-1D934857CEA2"}};

void StartUpdateBoot(fake::Machine& machine, ByteReader& reader) {
  const uint8_t attributes = reader.U8();
  const uint8_t mode = reader.U8();
  machine.AddDrive(fake::Drive::Bus::Usb).AddFile(u"\\UPDATE.CAP", reader.TakeRest());
  IgnoreStatus(WriteVariable(board::kNextBootMode, attributes, AsBytes(mode)),
               "any outcome is fine, as long as nothing breaks");
  board::BeginUpdateBootIfAsked();
}

template <typename Block>
efi::HobHeader HeaderOf(efi::HobType type, size_t extra = 0) {
  return {type, static_cast<uint16_t>(sizeof(Block) + extra)};
}

// The blocks point into `capsules`, which must outlive them.
ByteVector MakeBlocks(ByteReader& reader, std::vector<ByteVector>& capsules) {
  ByteWriter blocks;
  while (!reader.AtEnd()) {
    const uint8_t kind = reader.U8();
    const Bytes bytes = reader.Take(reader.U8());
    switch (kind % 4) {
      case 0:
        blocks.Write(HeaderOf<efi::HobHeader>(efi::HobType::HandOff, bytes.size())).Append(bytes);
        break;
      case 1: {
        const ByteVector& capsule = capsules.emplace_back(ToVector(bytes));
        blocks.Write(efi::CapsuleHob{HeaderOf<efi::CapsuleHob>(efi::HobType::Capsule),
                                     reinterpret_cast<uintptr_t>(capsule.data()), capsule.size()});
        break;
      }
      case 2:
        blocks.Write(HeaderOf<efi::HobHeader>(static_cast<efi::HobType>(kind), bytes.size()))
            .Append(bytes);
        break;
      default:
        IgnoreStatus(WriteVariable(kWrapperGuid, kStoredBootVariable, bytes),
                     "any outcome is fine, as long as nothing breaks");
    }
  }
  return blocks.Write(HeaderOf<efi::HobHeader>(efi::HobType::EndOfList)).Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fake::Machine machine;
  ByteReader reader({data, size});
  std::vector<ByteVector> capsules;
  ByteVector blocks;
  if (reader.U8() % 2 == 0) {
    StartUpdateBoot(machine, reader);
  } else {
    blocks = MakeBlocks(reader, capsules);
    IgnoreStatus(BootServices().InstallConfigurationTable(&efi::kHobListGuid, blocks.data()),
                 "any outcome is fine, as long as nothing breaks");
  }
  setup::IsUpdateBoot();
  const Bytes capsule = setup::ReadUpdateCapsuleInfo();
  const auto header = ReadAt<efi::CapsuleHeader>(capsule);
  if (!capsule.empty() && (!header || header->CapsuleImageSize != capsule.size())) __builtin_trap();
  return 0;
}
