#pragma once

#include <cstdint>

#include "platform/bytes.h"
#include "platform/efi/ifr.h"

namespace engine {

class FormsPackage;
class IfrRange;

// One opcode of a FormsPackage, which must outlive it. A null opcode may be used freely: it has
// the code None, no bytes and no relatives. No read leaves the opcode: missing bytes read as zero.
class IfrOpcode {
 public:
  IfrOpcode() = default;
  IfrOpcode(const FormsPackage* package, uint32_t position)
      : package_(package), position_(position) {}

  explicit operator bool() const { return package_ != nullptr; }
  bool operator==(const IfrOpcode&) const = default;

  efi::IfrOp code() const { return As<efi::IfrHeader>().code; }
  bool Is(efi::IfrOp code) const { return this->code() == code; }
  bool HasScope() const { return As<efi::IfrHeader>().length_and_scope & efi::IfrHeader::kScope; }

  // How many opcodes come before it in the package.
  uint32_t position() const { return position_; }
  // Where it starts in the package; 0 for a null opcode.
  uint32_t offset() const;

  // The opcode itself, without its scope, from byte `from` on.
  Bytes bytes(size_t from = 0) const;
  size_t length() const { return bytes().size(); }

  template <typename T>
  T As(size_t from = 0) const {
    T fields{};
    CopyBytes(AsMutableBytes(fields), bytes(from));
    return fields;
  }
  uint64_t ReadUnsigned(size_t from, size_t width) const;

  // The opcode that follows it, whatever the scopes.
  IfrOpcode Next() const;
  // The opcode whose scope holds it.
  IfrOpcode Parent() const;

  // What its scope holds directly, and at any depth. END opcodes are left out.
  IfrRange Children() const;
  IfrRange Descendants() const;
  // The first descendant with this code.
  IfrOpcode Find(efi::IfrOp code) const;

 private:
  const FormsPackage* package_ = nullptr;
  uint32_t position_ = 0;
};

// A run of opcodes, for range-based loops.
class IfrRange {
 public:
  IfrRange() = default;
  IfrRange(const FormsPackage* package, uint32_t first, uint32_t end, bool enter_scopes)
      : package_(package), position_(first), end_(end), enter_scopes_(enter_scopes) {}

  struct Sentinel {};
  IfrRange begin() const { return *this; }
  Sentinel end() const { return {}; }
  bool operator==(Sentinel) const { return position_ >= end_; }
  IfrOpcode operator*() const { return IfrOpcode(package_, position_); }
  IfrRange& operator++();

 private:
  const FormsPackage* package_ = nullptr;
  uint32_t position_ = 0;
  uint32_t end_ = 0;
  bool enter_scopes_ = false;
};

}  // namespace engine
