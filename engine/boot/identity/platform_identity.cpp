#include "engine/boot/identity/platform_identity.h"

#include "engine/boot/identity/connectors.h"
#include "platform/hardware.h"
#include "platform/protocols/platform_register.h"
#include "platform/services.h"

namespace boot {
namespace {

constexpr uint32_t kSignatureLeaf = 0x80000001;
constexpr uint32_t kFamilyMask = 0x0FFF0F00;
constexpr uint32_t kModelMask = 0x00FF0FF0;
constexpr uint32_t kFamily17hModel08h = 0x00800F80;
constexpr unsigned kPackageShift = 28;
constexpr uint32_t kBoardSocket = 2;

constexpr uint16_t kAhciClass = 0x0106;
constexpr uint16_t kNvmeClass = 0x0108;
constexpr uint32_t kChipsetRaidId = 0x43BD1022;

constexpr uint8_t kStatusCodeMask = 0x0F;
constexpr uint8_t kStatusFlag = 0x80;

struct KnownCpu {
  CpuFamily family;
  CpuTableEntry entry;
};

constexpr KnownCpu kKnownCpus[] = {
    {CpuFamily::Family15hModel60h, {0x00660F00, kBoardSocket, 0, 2, 4}},
    {CpuFamily::Family17hModel00h, {0x00800F00, kBoardSocket, 0, 1, 3}},
    {CpuFamily::Family17hModel10h, {0x00810F00, kBoardSocket, 0, 1, 2}},
    {CpuFamily::Family17hModel20h, {0x00820F00, kBoardSocket, 0, 1, 2}},
    {CpuFamily::Family17hModel70h, {0x00870F00, kBoardSocket, 0, 1, 3}},
};

const KnownCpu* FindCpu() {
  const CpuidResult id = Hardware::Cpuid(kSignatureLeaf);
  for (const KnownCpu& cpu : kKnownCpus) {
    if ((id.eax & kFamilyMask) == cpu.entry.signature &&
        id.ebx >> kPackageShift == cpu.entry.package_type) {
      return &cpu;
    }
  }
  return nullptr;
}

}  // namespace

CpuFamily GetCpuFamilyCode() {
  const KnownCpu* cpu = FindCpu();
  return cpu ? cpu->family : CpuFamily::Unknown;
}

bool IsCpuFamily17hModel08h() {
  return (Hardware::Cpuid(kSignatureLeaf).eax & kModelMask) == kFamily17hModel08h;
}

Result<CpuTableEntry> GetCpuTableEntry() {
  const KnownCpu* cpu = FindCpu();
  if (!cpu) return Status::NotFound;
  return cpu->entry;
}

bool IsAhciOrNvmeController(const DevicePath& path) {
  const std::optional<DiskController> controller = DiskController::OnPath(path);
  if (!controller || controller->IsChipsetSata()) return false;
  if (controller->device == 0 && controller->function == 1 &&
      controller->identity == kChipsetRaidId) {
    return false;
  }
  return controller->pci_class == kAhciClass || controller->pci_class == kNvmeClass;
}

Result<PlatformStatus> ReadPlatformStatusNibble() {
  auto* registers = LocateProtocol<PlatformRegisterProtocol>();
  if (!registers) return Status::NotFound;
  uint8_t value = 0;
  RETURN_IF_ERROR(registers->Read(registers, PlatformRegisterProtocol::kStatusRegister, &value));
  return PlatformStatus{static_cast<uint8_t>(value & kStatusCodeMask), (value & kStatusFlag) != 0};
}

}  // namespace boot
