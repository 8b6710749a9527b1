#pragma once

#include "platform/entry.h"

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

}  // namespace fake

// A method of a Service, for a service table and for a protocol whose members take `This` first.
#define FAKE_SERVICE(method) ::MethodEntry<&method, &::MethodOwner<&method>::Get>::Call
#define FAKE_MEMBER(method) ::MethodEntry<&method, &::MethodOwner<&method>::Get>::CallDroppingThis
