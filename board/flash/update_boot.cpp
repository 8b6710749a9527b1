#include "board/flash/update_boot.h"

#include "board/forms/form_package.h"
#include "board/forms/setup_forms.h"
#include "board_strings/update_boot.h"
#include "platform/byte_writer.h"
#include "platform/efi/hand_off.h"
#include "platform/file.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables/boot_flow.h"

namespace board {
namespace {

struct HandOff {
  Buffer capsule;
  ByteVector blocks;
};

Buffer ReadCapsule() {
  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    Result<File> file = File::Open(volume, u"\\UPDATE.CAP");
    if (file) return file->ReadWholeFile().value_or({});
  }
  return {};
}

bool IsUpdateBootMode(efi::BootMode mode) {
  return mode == efi::BootMode::FlashUpdate || mode == efi::BootMode::Recovery;
}

// Waits for the user, who should know that something tried to flash the machine.
void TellRefused() {
  const auto* services = LocateProtocol<BootScreenServicesProtocol>();
  if (!services) return;
  const efi::HiiHandle strings = BoardForms().package();
  const Text title = GetText(strings, board_strings::UpdateBootRefusedTitle);
  const Text message = GetText(strings, board_strings::UpdateBootRefused);
  uint8_t choice = 0;
  IgnoreStatus(services->ShowPostMessageBox(title.c_str(), message.c_str(),
                                            static_cast<uint8_t>(MessageBoxButtons::Ok), &choice),
               "the box only tells; there is nothing to choose");
}

template <typename Block>
constexpr efi::HobHeader HeaderOf(efi::HobType type) {
  return {type, sizeof(Block)};
}

}  // namespace

void BeginUpdateBootIfAsked() {
  uint32_t attributes = 0;
  const Result<uint8_t> request = ReadVariable<uint8_t>(kNextBootMode, &attributes);
  if (!request) return;
  IgnoreStatus(DeleteVariable(kNextBootMode), "a mode that is not there is as good as deleted");
  const efi::BootMode mode{*request};
  if (!IsUpdateBootMode(mode)) return;
  // Only the firmware may ask: an operating system could otherwise have any file flashed.
  if (attributes & efi::kVariableRuntimeAccess) return TellRefused();

  // The stock drivers have read their blocks by now, so the new list need not repeat them.
  HandOff& hand_off = Singleton<HandOff>();
  ByteWriter blocks;
  blocks.Write(efi::HandOffHob{HeaderOf<efi::HandOffHob>(efi::HobType::HandOff), {}, mode});
  if (mode == efi::BootMode::FlashUpdate) {
    hand_off.capsule = ReadCapsule();
    blocks.Write(efi::CapsuleHob{HeaderOf<efi::CapsuleHob>(efi::HobType::Capsule),
                                 reinterpret_cast<uintptr_t>(hand_off.capsule.data()),
                                 hand_off.capsule.size()});
  }
  hand_off.blocks = blocks.Write(HeaderOf<efi::HobHeader>(efi::HobType::EndOfList)).Take();
  IgnoreStatus(BootServices().InstallConfigurationTable(&efi::kHobListGuid, hand_off.blocks.data()),
               "without the hand-off the tool starts with no update and says so");
  WriteVariableIfPossible(kBootFlowVariable, kVolatileBootVariable, AsBytes(BootFlow::BoardTool));
}

}  // namespace board
