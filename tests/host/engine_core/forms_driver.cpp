/*
 * Plays a driver with a setup form: construction installs a device path and a config access
 * protocol on one handle, then registers the forms and strings under it, and destruction takes
 * these away again. The static callbacks get the protocol pointer, which From turns back into the
 * object, and then work on its public store, refusals and hooks. Reads and writes go through the
 * config routing protocol, which converts between configuration text and the bytes of the store.
 * Callbacks gather in calls_ until TakeActions removes those of one question.
 */
#include "tests/host/engine_core/forms_driver.h"

#include <gtest/gtest.h>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/services.h"
#include "tests/host/fake/hii_database.h"
#include "tests/host/platform/printing.h"

namespace {

efi::HiiDatabaseProtocol* Database() { return LocateProtocol<efi::HiiDatabaseProtocol>(); }
efi::HiiConfigRoutingProtocol* Routing() { return LocateProtocol<efi::HiiConfigRoutingProtocol>(); }

const efi::HiiPackageListHeader* AsList(const ByteVector& list) {
  return reinterpret_cast<const efi::HiiPackageListHeader*>(list.data());
}

// The formset opcode has to come first in the package, since its GUID is read right behind the two
// headers. A package too short for that gives the zero GUID.
Guid FormsetGuid(Bytes forms) {
  return ReadAt<Guid>(forms, sizeof(efi::HiiPackageHeader) + sizeof(efi::IfrHeader))
      .value_or(Guid{});
}

}  // namespace

efi::HiiHandle AddPackageList(const Guid& guid, Bytes packages, efi::Handle driver) {
  const efi::HiiHandle handle = fake::RegisterPackageList(guid, packages, driver);
  EXPECT_NE(handle, nullptr);
  return handle;
}

FormsDriver::FormsDriver(Bytes forms, Bytes strings, Bytes initial_store)
    : efi::HiiConfigAccessProtocol{OnExtract, OnRoute, OnCallback}, store(ToVector(initial_store)) {
  path_.Append(efi::HardwareVendorNode{FormsetGuid(forms)});
  // driver_ is null until this install gives it a handle, so the steps below, which use that
  // handle, have to follow.
  EXPECT_OK(InstallProtocol(driver_, efi::DevicePathProtocol::kGuid, path_.get()));
  EXPECT_OK(InstallProtocol<efi::HiiConfigAccessProtocol>(driver_, *this));
  const ByteVector packages = ByteWriter().Append(forms).Append(strings).Take();
  handle_ = AddPackageList(FormsetGuid(forms), packages, driver_);
}

FormsDriver::~FormsDriver() {
  IgnoreStatus(Database()->RemovePackageList(Database(), handle_),
               "the test judges the step by what follows");
  IgnoreStatus(UninstallProtocol<efi::HiiConfigAccessProtocol>(driver_, *this),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(UninstallProtocol(driver_, efi::DevicePathProtocol::kGuid, path_.get()),
               "the test judges the step by what follows");
}

void FormsDriver::Update(Bytes forms) {
  // The new list holds forms only. By the UEFI rules an update replaces just the package types
  // that it brings, so the strings registered at construction stay.
  const ByteVector list = fake::MakePackageList(FormsetGuid(forms), forms);
  EXPECT_OK(Database()->UpdatePackageList(Database(), handle_, AsList(list)));
}

std::vector<efi::BrowserAction> FormsDriver::TakeActions(efi::QuestionId question) {
  std::vector<efi::BrowserAction> actions;
  // The predicate also collects: each matching call gives up its action as it is erased, and the
  // calls of other questions stay for later.
  std::erase_if(calls_, [&](const Call& call) {
    if (call.question == question) actions.push_back(call.action);
    return call.question == question;
  });
  return actions;
}

FormsDriver& FormsDriver::From(Self* self) {
  return *const_cast<FormsDriver*>(static_cast<const FormsDriver*>(self));
}

Status EFIAPI FormsDriver::OnExtract(Self* self, const char16_t* request, const char16_t** progress,
                                     char16_t** results) {
  // The hook runs before refusal and store are looked at, so a change it makes to either already
  // shows in this read.
  if (From(self).on_extract) From(self).on_extract();
  const ByteVector& store = From(self).store;
  if (IsError(From(self).refusal)) return From(self).refusal;
  if (store.empty()) return Status::NotFound;
  return Routing()->BlockToConfig(Routing(), request, store.data(), store.size(), results,
                                  progress);
}

Status EFIAPI FormsDriver::OnRoute(Self* self, const char16_t* configuration,
                                   const char16_t** progress) {
  FormsDriver& driver = From(self);
  // Recorded before the refusal is checked, so refused writes are listed too.
  driver.routed.push_back(configuration);
  if (IsError(driver.refusal)) return driver.refusal;
  // ConfigToBlock also writes to the size, hence a local copy.
  size_t size = driver.store.size();
  const Status status =
      Routing()->ConfigToBlock(Routing(), configuration, driver.store.data(), &size, progress);
  // By now the store holds the new bytes; only the answer changes.
  return IsError(driver.refusal_after_taking) ? driver.refusal_after_taking : status;
}

Status EFIAPI FormsDriver::OnCallback(Self* self, efi::BrowserAction action, uint16_t question,
                                      uint8_t type, void* value,
                                      efi::BrowserActionRequest* request) {
  FormsDriver& driver = From(self);
  const Call call{action, question, efi::IfrType{type},
                  MutableBytesAt(value, sizeof(efi::IfrRefValue)), request};
  // Recorded before the hook answers, so a callback that fails counts as well.
  driver.calls_.push_back(call);
  return driver.on_callback(call);
}
