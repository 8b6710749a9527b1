#include "engine/boot/post/graphics.h"

#include <algorithm>

#include "platform/device_path.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace boot {
namespace {

constexpr size_t kSetupWidth = 1024;

size_t Distance(size_t a, size_t b) { return std::max(a, b) - std::min(a, b); }

}  // namespace

efi::Handle FindDisplayHandle() {
  for (const efi::Handle handle : LocateHandles<efi::GraphicsOutputProtocol>()) {
    if (HasProtocol(handle, efi::DevicePathProtocol::kGuid)) return handle;
  }
  return nullptr;
}

efi::GraphicsOutputProtocol* LocateGop() {
  return FindDisplayHandle() ? LocateProtocol<efi::GraphicsOutputProtocol>() : nullptr;
}

Size GetScreenResolution() {
  const efi::GraphicsOutputProtocol* gop = LocateGop();
  if (!gop || !gop->Mode || !gop->Mode->Info) return {};
  return {gop->Mode->Info->HorizontalResolution, gop->Mode->Info->VerticalResolution};
}

std::vector<GraphicsMode> ListGraphicsModes() {
  std::vector<GraphicsMode> modes;
  efi::GraphicsOutputProtocol* gop = LocateGop();
  for (uint32_t number = 0; gop && number < gop->Mode->MaxMode; ++number) {
    size_t info_size = 0;
    efi::GraphicsModeInformation* info = nullptr;
    if (IsError(gop->QueryMode(gop, number, &info_size, &info)) || !info) continue;
    const PoolPtr<efi::GraphicsModeInformation> owned(info);
    modes.push_back({number, {info->HorizontalResolution, info->VerticalResolution}});
  }
  return modes;
}

void SetGraphicsMode(uint32_t number) {
  if (efi::GraphicsOutputProtocol* gop = LocateGop()) SetModeIfPossible(gop->SetMode(gop, number));
}

void FindClosestGraphicsMode(Size wanted) {
  uint32_t closest = 0;
  size_t least = SIZE_MAX;
  for (const GraphicsMode& mode : ListGraphicsModes()) {
    const size_t distance =
        Distance(wanted.width, mode.size.width) + Distance(wanted.height, mode.size.height);
    if (distance > least) continue;
    least = distance;
    closest = mode.number;
  }
  SetGraphicsMode(closest);
}

void RestoreResolution(Size size) {
  if (size.width && size.height && size != GetScreenResolution()) FindClosestGraphicsMode(size);
}

void SetGraphicsMode1024() {
  for (const GraphicsMode& mode : ListGraphicsModes()) {
    if (mode.size.width == kSetupWidth) return SetGraphicsMode(mode.number);
  }
}

Result<Buffer> ReadScreen(const Rect& area) {
  efi::GraphicsOutputProtocol* gop = LocateGop();
  if (!gop || area.empty()) return Status::Unsupported;
  ASSIGN_OR_RETURN(Buffer pixels,
                   Buffer::Allocate(area.width * area.height * sizeof(efi::BltPixel)));
  RETURN_IF_ERROR(gop->Blt(gop, reinterpret_cast<efi::BltPixel*>(pixels.data()),
                           efi::BltOperation::VideoToBuffer, area.x, area.y, 0, 0, area.width,
                           area.height, 0));
  return pixels;
}

void FillScreen(const Rect& area, efi::BltPixel colour) {
  efi::GraphicsOutputProtocol* gop = LocateGop();
  if (!gop || area.empty()) return;
  ShowIfPossible(gop->Blt(gop, &colour, efi::BltOperation::VideoFill, 0, 0, area.x, area.y,
                          area.width, area.height, 0));
}

Rect BltImage(Bytes pixels, Size size, const Position& position) {
  efi::GraphicsOutputProtocol* gop = LocateGop();
  const PlacedImage placed = PlaceImage(size, GetScreenResolution(), position);
  if (!gop || placed.area.empty()) return {};
  // Blt only reads the buffer in this direction.
  auto* source = reinterpret_cast<efi::BltPixel*>(const_cast<uint8_t*>(pixels.data()));
  ShowIfPossible(gop->Blt(gop, source, efi::BltOperation::BufferToVideo, placed.skipped.width,
                          placed.skipped.height, placed.area.x, placed.area.y, placed.area.width,
                          placed.area.height, size.width * sizeof(efi::BltPixel)));
  return placed.area;
}

ScreenCopy ScreenCopy::Take() {
  ScreenCopy copy;
  copy.size_ = GetScreenResolution();
  copy.pixels_ = ReadScreen({0, 0, copy.size_.width, copy.size_.height}).value_or({});
  return copy;
}

void ScreenCopy::PutBack() {
  if (empty()) return;
  RestoreResolution(size_);
  BltImage(pixels_, size_, {});
}

}  // namespace boot
