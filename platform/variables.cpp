#include "platform/variables.h"

#include "platform/services.h"

Result<Buffer> ReadVariableAlloc(const VariableId& id, uint32_t* attributes) {
  Buffer value;
  for (;;) {
    size_t size = value.size();
    const Status status =
        RuntimeServices().GetVariable(id.name, &id.guid, attributes, &size, value.data());
    const bool needs_room = status == Status::BufferTooSmall && size > value.size();
    if (!needs_room) RETURN_IF_ERROR(status);
    RETURN_IF_ERROR(value.Resize(size));
    if (!needs_room) return value;
  }
}

Status ReadVariableInto(const VariableId& id, MutableBytes value, uint32_t* attributes) {
  ASSIGN_OR_RETURN(const Buffer stored, ReadVariableAlloc(id, attributes));
  if (stored.size() != value.size()) return Status::BadBufferSize;
  CopyBytes(value, stored);
  return Status::Success;
}

Status WriteVariable(const VariableId& id, uint32_t attributes, Bytes value) {
  return RuntimeServices().SetVariable(id.name, &id.guid, attributes, value.size(), value.data());
}

Status DeleteVariable(const VariableId& id) { return WriteVariable(id, 0, {}); }

std::vector<ListedVariable> ListVariables() {
  std::vector<ListedVariable> variables;
  std::vector<char16_t> name(1);
  Guid guid{};
  for (;;) {
    const size_t room = name.size() * sizeof(char16_t);
    size_t size = room;
    const Status status = RuntimeServices().GetNextVariableName(&size, name.data(), &guid);
    if (status == Status::BufferTooSmall && size > room) {
      name.resize(size);
    } else if (IsError(status)) {
      return variables;
    } else {
      variables.push_back({name.data(), guid});
    }
  }
}
