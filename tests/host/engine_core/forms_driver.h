#pragma once

#include <functional>
#include <vector>

#include "platform/bytes.h"
#include "platform/device_path.h"
#include "platform/efi/hii.h"
#include "platform/efi/ifr.h"

// A driver that publishes a formset while it lives, and keeps one buffer store for it.
class FormsDriver : private efi::HiiConfigAccessProtocol {
 public:
  struct Call {
    efi::BrowserAction action;
    efi::QuestionId question;
    efi::IfrType type;
    MutableBytes value;  // Valid during the call only.
    efi::BrowserActionRequest* request;
  };

  FormsDriver(Bytes forms, Bytes strings, Bytes initial_store = {});
  FormsDriver(const FormsDriver&) = delete;
  ~FormsDriver();

  efi::HiiHandle handle() const { return handle_; }
  void Update(Bytes forms);

  // The actions that the question was called back with since this was last asked.
  std::vector<efi::BrowserAction> TakeActions(efi::QuestionId question);

  ByteVector store;
  // An error here is the answer to every read and write, as from a driver that has nowhere to keep
  // its settings.
  Status refusal = Status::Success;
  // An error here is the answer to every write, which the driver takes into its store all the same,
  // as one that keeps its settings only until the machine resets. Reads succeed.
  Status refusal_after_taking = Status::Success;
  std::vector<Text> routed;  // Every configuration that it was sent.
  // Runs as each read of the store begins: a test moves a value there, or signals an event, in the
  // middle of the reader's work.
  std::function<void()> on_extract;
  std::function<Status(const Call&)> on_callback = [](const Call&) { return Status::Unsupported; };

 private:
  static FormsDriver& From(Self* self);
  static Status EFIAPI OnExtract(Self*, const char16_t*, const char16_t**, char16_t**);
  static Status EFIAPI OnRoute(Self*, const char16_t*, const char16_t**);
  static Status EFIAPI OnCallback(Self*, efi::BrowserAction, uint16_t, uint8_t, void*,
                                  efi::BrowserActionRequest*);

  DevicePath path_;
  efi::Handle driver_ = nullptr;
  efi::HiiHandle handle_ = nullptr;
  std::vector<Call> calls_;
};

// Registers the packages as one list.
efi::HiiHandle AddPackageList(const Guid& guid, Bytes packages, efi::Handle driver = nullptr);
