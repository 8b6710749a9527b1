#pragma once

#include "platform/efi/types.h"

namespace fake {

// Base of the parts of the fake that exist once at a time and answer through function tables.
template <typename Derived>
class Service {
 public:
  static Derived& Get() { return *static_cast<Derived*>(current_); }

 protected:
  Service() { current_ = this; }
  Service(const Service&) = delete;
  ~Service() { current_ = nullptr; }

 private:
  static inline Service* current_ = nullptr;
};

template <auto Method>
struct Entry;

template <typename Class, typename Return, typename... Arguments,
          Return (Class::*Method)(Arguments...)>
struct Entry<Method> {
  static Return EFIAPI Call(Arguments... arguments) { return (Class::Get().*Method)(arguments...); }

  template <typename Protocol>
  static Return EFIAPI CallDroppingThis(Protocol*, Arguments... arguments) {
    return Call(arguments...);
  }
};

}  // namespace fake

// A method of a Service, for a service table and for a protocol whose members take `This` first.
#define FAKE_SERVICE(method) ::fake::Entry<&method>::Call
#define FAKE_MEMBER(method) ::fake::Entry<&method>::CallDroppingThis
