// A settings profile as a file on a drive may hold it, loaded into setup's values. The first byte
// holds two choices, so that the fuzzer gets past the checks: bit 1 starts from the profile that
// this board saves and lays the rest of the input over it at the offset that the next two bytes
// give; bit 0 makes the checksum at the end right.

#include <cstdlib>

#include "board/profiles/settings_profile.h"
#include "engine/core/services/setup_services.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "platform/byte_reader.h"
#include "platform/services.h"
#include "scripts/setup_data/images.h"
#include "tests/fuzz/setup_data_fuzzing.h"
#include "tests/host/fake/machine.h"

namespace {

ByteVector SaveProfile() {
  size_t length = 0;
  void* buffer = nullptr;
  if (board::HandleProfile(ProfileRequest::Save, &length, &buffer) != ProfileVerdict::Done) {
    std::abort();
  }
  return ToVector(BytesAt(buffer, length));
}

ByteVector MakeProfile(Bytes input) {
  ByteReader reader(input);
  const uint8_t choices = reader.U8();
  ByteVector profile;
  if (choices & 2) {
    profile = SaveProfile();
    const size_t offset = reader.U16();
    const Bytes rest = reader.Take(reader.remaining());
    if (offset + rest.size() > profile.size()) profile.resize(offset + rest.size());
    CopyBytes(MutableBytes(profile).subspan(offset), rest);
  } else {
    profile = ToVector(reader.Take(reader.remaining()));
  }
  if (choices & 1 && profile.size() >= sizeof(uint32_t)) {
    const size_t covered = profile.size() - sizeof(uint32_t);
    const uint32_t crc = Crc32(Bytes(profile).first(covered));
    CopyBytes(MutableBytes(profile).subspan(covered), AsBytes(crc));
  }
  return profile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fake::Machine machine;
  fuzzing::LoadBoardSetupData();
  IgnoreStatus(engine::LoadDefaultCaches(), "any outcome is fine, as long as nothing breaks");
  IgnoreStatus(engine::LoadVariableCache(&engine::StandardDefaults()),
               "any outcome is fine, as long as nothing breaks");
  engine::InstallSetupServices();
  const size_t setup_size = engine::CurrentValues().Get(engine::variable::kSetup).size();

  ByteVector profile = MakeProfile({data, size});
  size_t length = profile.size();
  void* buffer = profile.data();
  const ProfileVerdict verdict = board::HandleProfile(ProfileRequest::Load, &length, &buffer);
  if (engine::CurrentValues().Get(engine::variable::kSetup).size() != setup_size) std::abort();
  // What was loaded saves as the same profile again.
  if (verdict == ProfileVerdict::Done && SaveProfile() != profile) std::abort();
  return 0;
}
