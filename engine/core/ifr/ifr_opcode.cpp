#include "engine/core/ifr/ifr_opcode.h"

#include <algorithm>

#include "engine/core/ifr/forms_package.h"

namespace engine {

uint32_t IfrOpcode::offset() const { return package_ ? package_->nodes_[position_].offset : 0; }

Bytes IfrOpcode::bytes(size_t from) const {
  if (!package_) return {};
  const Bytes rest = Bytes(package_->bytes_).subspan(offset());
  const size_t length =
      rest[offsetof(efi::IfrHeader, length_and_scope)] & efi::IfrHeader::kLengthMask;
  return rest.first(length).subspan(std::min(from, length));
}

uint64_t IfrOpcode::ReadUnsigned(size_t from, size_t width) const {
  const Bytes rest = bytes(from);
  return LoadUnsigned(rest.first(std::min(width, rest.size())));
}

IfrOpcode IfrOpcode::Next() const {
  if (!package_ || position_ + 1 == package_->nodes_.size()) return {};
  return IfrOpcode(package_, position_ + 1);
}

IfrOpcode IfrOpcode::Parent() const {
  if (!package_) return {};
  const uint32_t parent = package_->nodes_[position_].parent;
  return parent == FormsPackage::kNoParent ? IfrOpcode() : IfrOpcode(package_, parent);
}

IfrRange IfrOpcode::Children() const {
  if (!package_) return {};
  return IfrRange(package_, position_ + 1, package_->nodes_[position_].last, false);
}

IfrRange IfrOpcode::Descendants() const {
  if (!package_) return {};
  return IfrRange(package_, position_ + 1, package_->nodes_[position_].last, true);
}

IfrOpcode IfrOpcode::Find(efi::IfrOp code) const {
  for (IfrOpcode inner : Descendants()) {
    if (inner.Is(code)) return inner;
  }
  return {};
}

IfrRange& IfrRange::operator++() {
  if (!enter_scopes_) position_ = package_->nodes_[position_].last;
  do {
    ++position_;
  } while (position_ < end_ && (**this).Is(efi::IfrOp::End));
  return *this;
}

}  // namespace engine
