#pragma once

#include "engine/textui/controls/page_control.h"
#include "platform/status.h"

namespace textui {

// A question with a prompt on the left and a value, which the user edits, in the value column.
class ValueControl : public PageControl {
 public:
  using PageControl::PageControl;

 protected:
  CellRect PromptArea() const override { return AreaBeforeValue(); }
  bool IsLocked() const override { return record().read_only; }
  // Some control of the page is being edited.
  bool RefreshWaits() const override;
  // Reads the value from storage again.
  bool Refresh() override;

  // Caches a new value without telling the driver. False when it could not be cached.
  bool OnSetValueCallback(Bytes value) const;
  virtual Status Store(Bytes value) const;

  // Caches a new value and tells the driver, which may put the old one back.
  void Commit(Bytes value) const;
  void CommitNumber(uint64_t number) const;

  // The rows that the prompt and this value need.
  int HeightWith(TextView value) const;

  static void ShowRangeError();
};

}  // namespace textui
