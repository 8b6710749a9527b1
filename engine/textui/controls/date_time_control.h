#pragma once

#include <array>
#include <optional>

#include "engine/textui/controls/value_control.h"

namespace textui {

// Three numbers in brackets, edited one at a time. Which dates exist is decided by whatever stores
// the value: the control only reacts to a refusal.
class DateTimeControl : public ValueControl {
 public:
  using ValueControl::ValueControl;

  bool SetFocus(bool focused) override;
  bool IsEditing() const override { return digits_.has_value(); }
  void EndEditing() override { digits_.reset(); }

 protected:
  struct Field {
    size_t digits;
    int first;
    int last;
  };
  using Fields = std::array<Field, 3>;
  using Values = std::array<int, 3>;

  void DrawContent() override;

  virtual const Fields& fields() const = 0;
  virtual char16_t Separator() const = 0;
  virtual Values ValuesOf(const efi::Time& time) const = 0;
  virtual void Assign(efi::Time& time, const Values& values) const = 0;
  // What stands between the opening bracket and the first number.
  virtual Text Prefix(const efi::Time&) const { return {}; }
  // Looks for a value nearby after a stepped one was refused.
  virtual void RetryStep(Values, bool /*up*/) const {}

  bool Write(const Values& values) const;

 private:
  bool HandleInput(Action& action) override;

  efi::Time Read() const;
  Text FieldText(size_t index, const Values& values) const;
  void RollDigitIn(char16_t digit);
  void CommitDigits();
  void Step(bool up);

  size_t selected_ = 0;
  std::optional<Text> digits_;
};

class DateControl : public DateTimeControl {
 public:
  using DateTimeControl::DateTimeControl;

 private:
  void DrawContent() override;
  const Fields& fields() const override;
  char16_t Separator() const override { return u'/'; }
  Values ValuesOf(const efi::Time& time) const override;
  void Assign(efi::Time& time, const Values& values) const override;
  Text Prefix(const efi::Time& time) const override;
  void RetryStep(Values values, bool up) const override;
};

class TimeControl : public DateTimeControl {
 public:
  using DateTimeControl::DateTimeControl;

 private:
  const Fields& fields() const override;
  char16_t Separator() const override { return u':'; }
  Values ValuesOf(const efi::Time& time) const override;
  void Assign(efi::Time& time, const Values& values) const override;
};

}  // namespace textui
