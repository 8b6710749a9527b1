// The board's check of an update file, with the running board's key. The first byte says whether
// the file must be of the board's own size, or of whatever size it has.

#include "board/flash/code_flash.h"
#include "board/flash/signed_capsule.h"
#include "build_settings.h"
#include "embedded/UpdateKey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHeaderArea = 0x800;
  if (size == 0) return 0;
  const Bytes file(data + 1, size - 1);
  const board::UpdatePolicyProtocol policy{
      build_settings::kBoardModel, embedded::UpdateKey().data(), embedded::UpdateKey().size()};
  const size_t image_size = (data[0] & 1) || file.size() < kHeaderArea ? board::code_flash::kSize
                                                                       : file.size() - kHeaderArea;
  if (const Result<Bytes> image = board::VerifyCapsule(file, policy, image_size)) {
    if (image->size() != image_size) __builtin_trap();
  }
  return 0;
}
