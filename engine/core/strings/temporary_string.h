#pragma once

#include "platform/efi/hii.h"
#include "platform/string_id.h"
#include "platform/text.h"

namespace engine {

// A string that is in a package only while it is needed: a value handed to a driver, the result
// of an expression. The HII database cannot delete a string, so the destructor blanks it (it may
// be a password) and keeps its id for the next temporary string of that package.
class TemporaryString {
 public:
  TemporaryString(efi::HiiHandle handle, TextView text);
  TemporaryString(TemporaryString&& other) noexcept;
  TemporaryString& operator=(TemporaryString&& other) noexcept;
  ~TemporaryString();

  // kNoString when the package refused the text.
  StringId id() const { return id_; }

 private:
  efi::HiiHandle handle_;
  StringId id_;
};

// To be called when a package list is replaced or removed: its old ids mean nothing any more.
void ForgetTemporaryStrings(efi::HiiHandle handle);

}  // namespace engine
