#include "engine/core/strings/temporary_string.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/strings/hii_strings.h"
#include "platform/singleton.h"

namespace engine {
namespace {

struct SpareStrings {
  struct Spare {
    efi::HiiHandle handle;
    StringId id;
  };

  // kNewString when the package has none to spare.
  StringId Take(efi::HiiHandle handle) {
    const auto found = std::find_if(spares.begin(), spares.end(),
                                    [&](const Spare& spare) { return spare.handle == handle; });
    if (found == spares.end()) return kNewString;
    const StringId id = found->id;
    spares.erase(found);
    return id;
  }

  std::vector<Spare> spares;
};

SpareStrings& Spares() { return Singleton<SpareStrings>(); }

}  // namespace

TemporaryString::TemporaryString(efi::HiiHandle handle, TextView text)
    : handle_(handle), id_(SetHiiStringAllLanguages(handle, Spares().Take(handle), text)) {}

TemporaryString::TemporaryString(TemporaryString&& other) noexcept
    : handle_(other.handle_), id_(std::exchange(other.id_, kNoString)) {}

TemporaryString& TemporaryString::operator=(TemporaryString&& other) noexcept {
  std::swap(handle_, other.handle_);
  std::swap(id_, other.id_);
  return *this;
}

TemporaryString::~TemporaryString() {
  SpareStrings* pool = SingletonIfAlive<SpareStrings>();
  if (id_ == kNoString || !pool) return;
  SetStringAllLanguages(handle_, id_);
  pool->spares.push_back({handle_, id_});
}

void ForgetTemporaryStrings(efi::HiiHandle handle) {
  std::erase_if(Spares().spares, [&](const auto& spare) { return spare.handle == handle; });
}

}  // namespace engine
