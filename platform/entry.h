#pragma once

#include "platform/efi/types.h"
#include "platform/singleton.h"

// Turns a method into a function that a protocol or a service table can hold. `Instance` is a
// function that gives the object to call it on.
template <auto Method, auto Instance>
struct MethodEntry;

template <typename Class, typename Return, typename... Arguments,
          Return (Class::*Method)(Arguments...), auto Instance>
struct MethodEntry<Method, Instance> {
  using Owner = Class;

  static Return EFIAPI Call(Arguments... arguments) { return (Instance().*Method)(arguments...); }

  template <typename Protocol>
  static Return EFIAPI CallDroppingThis(Protocol*, Arguments... arguments) {
    return Call(arguments...);
  }
};

// The class whose method it is.
template <auto Method>
using MethodOwner = typename MethodEntry<Method, nullptr>::Owner;

template <auto Method>
using SingletonEntry = MethodEntry<Method, &Singleton<MethodOwner<Method>>>;

// A method of a singleton as a protocol's function: as it is, or without the leading `This`.
#define PROTOCOL_FUNCTION(method) ::SingletonEntry<&method>::Call
#define PROTOCOL_MEMBER(method) ::SingletonEntry<&method>::CallDroppingThis
