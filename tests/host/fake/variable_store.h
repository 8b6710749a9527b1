#pragma once

#include <functional>
#include <optional>

#include "platform/variables.h"
#include "tests/host/fake/service.h"

namespace fake {

// The variable services. Tests read and write it as the driver does, through platform/variables.h.
class VariableStore : public Service<VariableStore> {
 public:
  struct Variable {
    bool operator==(const Variable&) const = default;

    Text name;
    Guid guid;
    uint32_t attributes;
    ByteVector value;
  };

  void Fill(efi::RuntimeServices& table);
  void ForgetVolatile();

  // By name alone; empty when there is no such variable.
  ByteVector Value(TextView name) const;

  // What would survive a reset, to compare before and after.
  std::vector<Variable> NonVolatile() const;

  // Sees every write and deletion first; an error refuses it.
  std::function<Status(TextView name)> on_write;

 private:
  std::vector<Variable>::iterator Find(TextView name, const Guid& guid);

  Status GetVariable(const char16_t* name, const Guid*, uint32_t* attributes, size_t* size,
                     void* data);
  Status GetNextName(size_t* size, char16_t* name, Guid* guid);
  Status SetVariable(const char16_t* name, const Guid*, uint32_t attributes, size_t size,
                     const void* data);

  std::vector<Variable> variables_;
};

}  // namespace fake
