#include "engine/core/ifr/forms_package.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"
#include "platform/byte_reader.h"
#include "platform/efi/hii.h"

namespace engine {
namespace {

using efi::IfrOp;

// Real forms nest about ten deep; the limit bounds every recursion over scopes.
constexpr size_t kMaxScopeDepth = 100;

// An opcode that lacks these bytes would make a page, or name storage, out of zeros.
size_t MinimumLength(IfrOpcode opcode) {
  if (IsQuestion(opcode)) return sizeof(efi::IfrQuestion);
  switch (opcode.code()) {
    case IfrOp::FormSet:
      return offsetof(efi::IfrFormSet, flags);
    case IfrOp::Form:
      return sizeof(efi::IfrForm);
    case IfrOp::FormMap:
      return sizeof(efi::IfrFormMap) + sizeof(efi::IfrFormMap::Method);
    case IfrOp::VarStore:
      return sizeof(efi::IfrVarStore);
    case IfrOp::VarStoreNameValue:
      return sizeof(efi::IfrVarStoreNameValue);
    case IfrOp::VarStoreEfi:
      return offsetof(efi::IfrVarStoreEfi, size);
    default:
      return sizeof(efi::IfrHeader);
  }
}

}  // namespace

Result<Ref<FormsPackage>> FormsPackage::Parse(Bytes package) {
  const auto header = ReadAt<efi::HiiPackageHeader>(package);
  if (!header || header->Length > package.size()) return Status::InvalidParameter;
  if (header->Type != efi::HiiPackageType::Forms) return Status::Unsupported;

  Ref<FormsPackage> parsed = MakeRef<FormsPackage>();
  parsed->bytes_ = ToVector(package.first(header->Length));
  RETURN_IF_ERROR(parsed->IndexOpcodes());
  if (parsed->nodes_.empty() || !parsed->formset().Is(IfrOp::FormSet)) return Status::NotFound;
  return parsed;
}

Status FormsPackage::IndexOpcodes() {
  std::vector<uint32_t> open_scopes;
  for (uint32_t offset = sizeof(efi::HiiPackageHeader); offset < bytes_.size();) {
    const auto header = ReadAt<efi::IfrHeader>(bytes_, offset);
    if (!header) return Status::InvalidParameter;
    const size_t length = header->length_and_scope & efi::IfrHeader::kLengthMask;
    if (length > bytes_.size() - offset) return Status::InvalidParameter;

    const uint32_t position = nodes_.size();
    nodes_.push_back({offset, open_scopes.empty() ? kNoParent : open_scopes.back(), position});
    const IfrOpcode opcode(this, position);
    if (length < MinimumLength(opcode)) return Status::InvalidParameter;

    if (opcode.Is(IfrOp::End)) {
      if (open_scopes.empty()) return Status::InvalidParameter;
      nodes_[open_scopes.back()].last = position;
      open_scopes.pop_back();
    } else if (opcode.HasScope()) {
      if (open_scopes.size() == kMaxScopeDepth) return Status::InvalidParameter;
      open_scopes.push_back(position);
    }
    offset += length;
  }
  return open_scopes.empty() ? Status::Success : Status::InvalidParameter;
}

IfrOpcode FormsPackage::OpcodeAt(uint32_t offset) const {
  const auto node = std::partition_point(nodes_.begin(), nodes_.end(),
                                         [&](const Node& other) { return other.offset < offset; });
  if (node == nodes_.end() || node->offset != offset) return {};
  return IfrOpcode(this, node - nodes_.begin());
}

}  // namespace engine
