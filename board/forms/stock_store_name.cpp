#include "board/forms/stock_store_name.h"

#include "board/forms/config_name.h"
#include "platform/device_path.h"
#include "platform/entry.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr efi::HardwareVendorNode kDriverNode{Guid{"D9DCC5DF-4007-435E-9098-8970935504B2"}};
constexpr TextView kDeclaredName = u"MainFormState";
constexpr TextView kAnsweredName = u"PlatformConfig";

Text Rename(Text configuration, TextView from, TextView to) {
  const Text old_name = ConfigNameElement(from);
  const size_t position = configuration.find(old_name);
  if (position != Text::npos)
    configuration.replace(position, old_name.size(), ConfigNameElement(to));
  return configuration;
}

bool AnswersToOtherName(const efi::HiiConfigAccessProtocol& driver) {
  const char16_t* progress = nullptr;
  char16_t* everything = nullptr;
  IgnoreStatus(driver.ExtractConfig(&driver, nullptr, &progress, &everything),
               "a driver that answers nothing does not answer to the other name");
  return TakePoolText(everything).find(ConfigNameElement(kAnsweredName)) != Text::npos;
}

// The driver saw a copy, so its own idea of how far it came is of no use to the caller.
const char16_t* ProgressIn(const char16_t* text, Status status) {
  return IsOk(status) ? text + TextView(text).size() : text;
}

}  // namespace

void StockStoreName::Install() {
  const auto driver =
      LocateDevicePath(efi::HiiConfigAccessProtocol::kGuid, DevicePath().Append(kDriverNode));
  if (!driver) return;
  auto* stock = HandleProtocol<efi::HiiConfigAccessProtocol>(driver->handle);
  if (!AnswersToOtherName(*stock)) return;

  stock_ = stock;
  protocol_ = {PROTOCOL_MEMBER(StockStoreName::ExtractConfig),
               PROTOCOL_MEMBER(StockStoreName::RouteConfig),
               PROTOCOL_MEMBER(StockStoreName::Callback)};
  IgnoreStatus(BootServices().ReinstallProtocolInterface(driver->handle, &protocol_.kGuid, stock,
                                                         &protocol_),
               "the stock interface stays, as on a board without this stand-in");
}

Status StockStoreName::ExtractConfig(const char16_t* request, const char16_t** progress,
                                     char16_t** results) {
  if (!request || !progress || !results) {
    return stock_->ExtractConfig(stock_, request, progress, results);
  }
  char16_t* answer = nullptr;
  const Status status = stock_->ExtractConfig(
      stock_, Rename(request, kDeclaredName, kAnsweredName).c_str(), progress, &answer);
  *progress = ProgressIn(request, status);
  RETURN_IF_ERROR(status);
  *results = CopyToPool(Rename(TakePoolText(answer), kAnsweredName, kDeclaredName)).release();
  return *results ? status : Status::OutOfResources;
}

Status StockStoreName::RouteConfig(const char16_t* configuration, const char16_t** progress) {
  if (!configuration || !progress) return Status::InvalidParameter;
  const Status status = stock_->RouteConfig(
      stock_, Rename(configuration, kDeclaredName, kAnsweredName).c_str(), progress);
  *progress = ProgressIn(configuration, status);
  return status;
}

Status StockStoreName::Callback(efi::BrowserAction action, uint16_t question, uint8_t type,
                                void* value, efi::BrowserActionRequest* request) {
  return stock_->Callback(stock_, action, question, type, value, request);
}

}  // namespace board
