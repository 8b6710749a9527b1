#pragma once

#include "platform/efi/types.h"
#include "platform/singleton.h"

template <auto Method>
struct SingletonEntry;

template <typename Class, typename Return, typename... Arguments,
          Return (Class::*Method)(Arguments...)>
struct SingletonEntry<Method> {
  static Return EFIAPI Call(Arguments... arguments) {
    return (Singleton<Class>().*Method)(arguments...);
  }

  template <typename Protocol>
  static Return EFIAPI CallDroppingThis(Protocol*, Arguments... arguments) {
    return Call(arguments...);
  }
};

// A method of a singleton as a protocol's function: as it is, or without the leading `This`.
#define PROTOCOL_FUNCTION(method) ::SingletonEntry<&method>::Call
#define PROTOCOL_MEMBER(method) ::SingletonEntry<&method>::CallDroppingThis
