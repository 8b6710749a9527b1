#pragma once

// Assembles a forms package, at compile time for the headers made from .forms files.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/bytes.h"
#include "platform/efi/hii.h"
#include "platform/efi/ifr.h"
#include "platform/text.h"

// Not constexpr: reaching one of these stops the compiler with its name in the message.
inline void ValueDoesNotFitItsField() { __builtin_trap(); }
inline void NumberMustTake1Or2Or4Or8Bytes() { __builtin_trap(); }
inline void OpcodeIsTooLong() { __builtin_trap(); }

// A little-endian field of `width` bytes. Negative values are stored in two's complement.
struct Sized {
  template <typename T>
  constexpr Sized(size_t width, T value) : width(width), value(static_cast<uint64_t>(value)) {
    if (width > sizeof(uint64_t)) NumberMustTake1Or2Or4Or8Bytes();
    if (width == sizeof(uint64_t)) return;
    const int64_t excess = static_cast<int64_t>(this->value) >> (width * 8);
    if (excess != 0 && excess != -1) ValueDoesNotFitItsField();
  }

  size_t width;
  uint64_t value;
};

constexpr uint8_t SizeFlags(size_t width) {
  if (!std::has_single_bit(width) || width > sizeof(uint64_t)) NumberMustTake1Or2Or4Or8Bytes();
  return static_cast<uint8_t>(std::countr_zero(width));
}

constexpr efi::IfrType NumberType(size_t width) { return efi::IfrType{SizeFlags(width)}; }

#pragma pack(push, 1)
// A GUID opcode in a control's scope with what standard IFR cannot say. The setup data tool
// copies it into the prebuilt control record.
struct IfrAnnotation {
  static constexpr Guid kGuid{"5B0E6C7A-3D41-4F8E-9A27-C4D1E8B65F03"};
  efi::IfrWithGuid extension;
  uint8_t access;
  uint8_t is_label;
};
#pragma pack(pop)

// A field is a Sized, a Guid or a TextView (stored as terminated ASCII).
template <size_t kCapacity>
class IfrAssembler {
 public:
  constexpr void Add(efi::IfrOp code, const auto&... fields) { Write(code, 0, fields...); }
  constexpr void Open(efi::IfrOp code, const auto&... fields) {
    Write(code, efi::IfrHeader::kScope, fields...);
  }
  constexpr void Close() { Add(efi::IfrOp::End); }

  // The package so far, with its header.
  constexpr Bytes Finish() {
    const size_t size = std::exchange(size_, 0);
    Put(Sized(sizeof(efi::HiiPackageHeader) - 1, size));
    Put(Sized(1, efi::HiiPackageType::Forms));
    size_ = size;
    return Bytes(bytes_.data(), size_);
  }

 private:
  constexpr void Write(efi::IfrOp code, uint8_t scope, const auto&... fields) {
    const size_t start = size_;
    size_ += sizeof(efi::IfrHeader);
    (Put(fields), ...);
    if (size_ - start > efi::IfrHeader::kLengthMask) OpcodeIsTooLong();
    bytes_[start] = static_cast<uint8_t>(code);
    bytes_[start + 1] = static_cast<uint8_t>((size_ - start) | scope);
  }

  constexpr void Put(Sized field) {
    for (size_t i = 0; i < field.width; ++i) bytes_[size_++] = field.value >> (i * 8);
  }
  constexpr void Put(const Guid& guid) {
    for (uint8_t byte : guid.bytes) bytes_[size_++] = byte;
  }
  constexpr void Put(TextView name) {
    for (char16_t character : name) Put(Sized(1, character));
    bytes_[size_++] = 0;
  }

  std::array<uint8_t, kCapacity> bytes_{};
  size_t size_ = sizeof(efi::HiiPackageHeader);
};

// The package that `write` assembles, in an array of exactly its size.
template <typename Write>
consteval auto AssembleFormsPackage(Write write) {
  std::array<uint8_t, Write{}().Finish().size()> package{};
  auto assembler = write();
  const Bytes bytes = assembler.Finish();
  for (size_t i = 0; i < package.size(); ++i) package[i] = bytes[i];
  return package;
}
