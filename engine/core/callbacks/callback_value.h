#pragma once

#include <optional>

#include "engine/core/model/control.h"
#include "engine/core/strings/temporary_string.h"
#include "platform/secret.h"

namespace engine {

// A control's value in the form in which a Config Access callback receives it and may change it.
class CallbackValue {
 public:
  // `typed` is the clear text of a password that was just entered.
  CallbackValue(const Control& control, const std::optional<SecretBytes>& typed);

  efi::IfrType type() const { return type_; }
  void* data() { return argument_.data(); }

  // Undoes whatever the driver did to the argument.
  void Restore() { argument_ = original_; }

  // Makes what the driver left in the argument the control's cached value.
  void WriteBack() const;

 private:
  void PassText(Bytes field);
  std::optional<SecretBytes> ReturnedText() const;

  const Control& control_;
  efi::IfrType type_;
  SecretBytes argument_;
  SecretBytes original_;
  std::optional<TemporaryString> string_;
  SecretText passed_text_;
  bool is_typed_password_ = false;
};

}  // namespace engine
