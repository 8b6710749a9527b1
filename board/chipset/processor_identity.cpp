#include "board/chipset/processor_identity.h"

#include "board/chipset/registers.h"
#include "platform/protocols/platform_register.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr uint32_t kSignatureLeaf = 0x80000001;
constexpr uint32_t kFamily17hModel71h = 0x00870F10;
constexpr uint32_t kBoardSocket = 2u << 28;
constexpr uint8_t kProcessorKind = 5;

Status EFIAPI ReadRegister(PlatformRegisterProtocol*, uint16_t address, uint8_t* value) {
  if (address != PlatformRegisterProtocol::kStatusRegister) return Status::Unsupported;
  *value = kProcessorKind;
  return Status::Success;
}

constexpr PlatformRegisterProtocol kEmbeddedController{nullptr, ReadRegister};

}  // namespace

void InstallProcessorIdentity() {
  Registers& registers = ChipsetRegisters();
  CpuidResult identity{};
  registers.machine().Cpuid(kSignatureLeaf, 0, &identity);
  identity.eax = kFamily17hModel71h;
  identity.ebx = kBoardSocket;
  registers.SetCpuid(kSignatureLeaf, identity);
  InstallFixedProtocol(kEmbeddedController);
}

}  // namespace board
