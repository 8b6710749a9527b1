#pragma once

#include "platform/efi/types.h"

namespace efi {

// Blue, green, red and an unused byte: 0x00RRGGBB as a little-endian number.
using BltPixel = uint32_t;

enum class BltOperation : uint32_t { VideoFill, VideoToBuffer, BufferToVideo, VideoToVideo };
enum class PixelFormat : uint32_t { Rgb, Bgr, BitMask, BltOnly };

struct GraphicsModeInformation {
  uint32_t Version;
  uint32_t HorizontalResolution;
  uint32_t VerticalResolution;
  efi::PixelFormat PixelFormat;
  uint32_t PixelMasks[4];
  uint32_t PixelsPerScanLine;
};
static_assert(sizeof(GraphicsModeInformation) == 36);

struct GraphicsOutputMode {
  uint32_t MaxMode;
  uint32_t Mode;
  GraphicsModeInformation* Info;
  size_t SizeOfInfo;
  uint64_t FrameBufferBase;
  size_t FrameBufferSize;
};
static_assert(sizeof(GraphicsOutputMode) == 40);

struct GraphicsOutputProtocol {
  static constexpr Guid kGuid{"9042A9DE-23DC-4A38-96FB-7ADED080516A"};

  // `info` is a pool block for the caller.
  Status(EFIAPI* QueryMode)(GraphicsOutputProtocol*, uint32_t mode, size_t* info_size,
                            GraphicsModeInformation** info);
  Status(EFIAPI* SetMode)(GraphicsOutputProtocol*, uint32_t mode);
  Status(EFIAPI* Blt)(GraphicsOutputProtocol*, BltPixel* buffer, BltOperation, size_t source_x,
                      size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                      size_t height, size_t bytes_per_row);
  GraphicsOutputMode* Mode;
};

struct EdidActiveProtocol {
  static constexpr Guid kGuid{"BD8C1056-9F36-44EC-92A8-A6337F817986"};

  uint32_t SizeOfEdid;
  const uint8_t* Edid;
};

}  // namespace efi
