#include "net/stack/service_child.h"

#include <utility>

#include "net/debug_print.h"
#include "platform/services.h"

namespace net {
namespace {

void Log(std::string_view line, FormatArgument argument = 0) {
  if (!line.empty()) NetDebugPrint(line, argument);
}

Status Check(std::string_view failure_line, Status status) {
  if (IsError(status)) Log(failure_line, status);
  return status;
}

// A driver that reports success must also have delivered.
Status Delivered(Status status, const void* result) {
  return IsOk(status) && !result ? Status::LoadError : status;
}

}  // namespace

Status UntypedServiceChild::Create(efi::Handle controller) {
  ReleaseQuietly(Destroy());
  Log(log_.locating);
  binding_ = static_cast<efi::ServiceBindingProtocol*>(HandleProtocol(controller, service_));
  if (!binding_) return Check(log_.not_located, Status::Unsupported);

  Log(log_.creating);
  efi::Handle child = nullptr;
  const Status created = binding_->CreateChild(binding_, &child);
  RETURN_IF_ERROR(Check(log_.not_created, Delivered(created, child)));
  handle_ = child;
  Log(log_.created, handle_);

  Log(log_.opening);
  const Status opened = Check(log_.not_opened, Open());
  if (IsError(opened)) ReleaseQuietly(Destroy());
  return opened;
}

Status UntypedServiceChild::Open() {
  void* interface = nullptr;
  const Status status = BootServices().OpenProtocol(handle_, &protocol_, &interface, ImageHandle(),
                                                    handle_, efi::kOpenByDriver);
  RETURN_IF_ERROR(Delivered(status, interface));
  interface_ = interface;
  return Status::Success;
}

Status UntypedServiceChild::Destroy() {
  const efi::Handle child = std::exchange(handle_, nullptr);
  if (!child) return Status::Success;
  if (std::exchange(interface_, nullptr)) {
    Log(log_.closing);
    IgnoreStatus(Check(log_.not_closed,
                       BootServices().CloseProtocol(child, &protocol_, ImageHandle(), child)),
                 "the check logs it; what is let go of is forgotten either way");
  }
  Log(log_.destroying);
  RETURN_IF_ERROR(Check(log_.not_destroyed, binding_->DestroyChild(binding_, child)));
  Log(log_.destroyed);
  return Status::Success;
}

}  // namespace net
