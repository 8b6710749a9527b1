#include "platform/formats/nvar_store.h"

namespace {

void ReadSetup(Bytes image) {
  // Summing the value has the sanitizer check that it lies inside the image.
  if (const auto value = NvarFindVariable(image, u"Setup", Guid{})) SumOfBytes(*value);
}

}  // namespace

// The input is tried as a store, and as damage to a sound one, which reaches deeper.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadSetup({data, size});

  const NvarVariable variables[] = {{u"Other", kDefaultStoreGuid, {1}}, {u"Setup", {}, {1, 2, 3}}};
  ByteVector image = BuildNvarStore(variables);
  for (size_t i = 0; i < size && i < image.size(); ++i) image[i] ^= data[i];
  ReadSetup(image);
  return 0;
}
