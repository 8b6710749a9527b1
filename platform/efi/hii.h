#pragma once

#include "platform/efi/graphics_output.h"
#include "platform/efi/types.h"
#include "platform/string_id.h"

namespace efi {

struct DevicePathProtocol;

using HiiHandle = struct OpaqueHiiHandle*;

enum class HiiPackageType : uint8_t {
  All = 0x00,
  VendorGuid = 0x01,
  Forms = 0x02,
  Strings = 0x04,
  Fonts = 0x05,
  Images = 0x06,
  SimpleFonts = 0x07,
  DevicePath = 0x08,
  End = 0xDF,
};

#pragma pack(push, 1)

struct HiiPackageListHeader {
  Guid PackageListGuid;
  uint32_t PackageLength;  // With this header.
};
static_assert(sizeof(HiiPackageListHeader) == 20);

struct HiiPackageHeader {
  uint32_t Length : 24;  // With this header.
  HiiPackageType Type : 8;
};
static_assert(sizeof(HiiPackageHeader) == 4);

#pragma pack(pop)

// On an image handle: the HiiPackageListHeader of the image's "HII" resource.
inline constexpr Guid kHiiPackageListProtocolGuid{"6A1EE763-D47A-43B4-AABE-EF1DE2AB56FC"};

enum class HiiNotifyType : size_t { NewPack = 1, RemovePack = 2, ExportPack = 4, AddPack = 8 };

using HiiPackageNotify = Status(EFIAPI*)(HiiPackageType, const Guid* package_guid,
                                         const HiiPackageHeader* package, HiiHandle, HiiNotifyType);

struct HiiDatabaseProtocol {
  static constexpr Guid kGuid{"EF9FC172-A1B2-4693-B327-6D32FC416042"};
  using Self = const HiiDatabaseProtocol;

  Status(EFIAPI* NewPackageList)(Self*, const HiiPackageListHeader*, Handle driver, HiiHandle*);
  Status(EFIAPI* RemovePackageList)(Self*, HiiHandle);
  Status(EFIAPI* UpdatePackageList)(Self*, HiiHandle, const HiiPackageListHeader*);
  Status(EFIAPI* ListPackageLists)(Self*, HiiPackageType, const Guid* package_guid, size_t* size,
                                   HiiHandle* handles);
  Status(EFIAPI* ExportPackageLists)(Self*, HiiHandle, size_t* size, HiiPackageListHeader* lists);
  Status(EFIAPI* RegisterPackageNotify)(Self*, HiiPackageType, const Guid* package_guid,
                                        HiiPackageNotify, HiiNotifyType, Handle* registration);
  Status(EFIAPI* UnregisterPackageNotify)(Self*, Handle registration);
  Unused FindKeyboardLayouts;
  Unused GetKeyboardLayout;
  Unused SetKeyboardLayout;
  Status(EFIAPI* GetPackageListHandle)(Self*, HiiHandle, Handle* driver);
};
static_assert(sizeof(HiiDatabaseProtocol) == 88);

struct HiiStringProtocol {
  static constexpr Guid kGuid{"0FD96974-23AA-4CDC-B9CB-98D17750322A"};
  using Self = const HiiStringProtocol;

  Status(EFIAPI* NewString)(Self*, HiiHandle, StringId* id, const char* language,
                            const char16_t* language_name, const char16_t* text, const void* font);
  Status(EFIAPI* GetString)(Self*, const char* language, HiiHandle, StringId, char16_t* text,
                            size_t* size, void** font);
  Status(EFIAPI* SetString)(Self*, HiiHandle, StringId, const char* language, const char16_t* text,
                            const void* font);
  Status(EFIAPI* GetLanguages)(Self*, HiiHandle, char* languages, size_t* size);
  Unused GetSecondaryLanguages;
};

struct ImageOutput {
  uint16_t Width;
  uint16_t Height;
  union {
    BltPixel* Bitmap;
    GraphicsOutputProtocol* Screen;
  };
};
static_assert(sizeof(ImageOutput) == 16);

struct FontDisplayInfo {
  BltPixel ForegroundColor;
  BltPixel BackgroundColor;
  uint32_t FontInfoMask;
  uint32_t FontStyle;
  uint16_t FontSize;
  char16_t FontName[1];
};
static_assert(sizeof(FontDisplayInfo) == 20);

inline constexpr uint32_t kFontInfoSystemFont = 0x01;
inline constexpr uint32_t kFontInfoSystemSize = 0x02;
inline constexpr uint32_t kFontInfoSystemStyle = 0x04;

inline constexpr uint32_t kHiiOutClip = 0x01;
inline constexpr uint32_t kHiiOutTransparent = 0x10;
inline constexpr uint32_t kHiiIgnoreIfNoGlyph = 0x20;
inline constexpr uint32_t kHiiIgnoreLineBreak = 0x40;
inline constexpr uint32_t kHiiDirectToScreen = 0x80;

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 19;

struct HiiFontProtocol {
  static constexpr Guid kGuid{"E9CA4775-8657-47FC-97E7-7ED65A084324"};
  using Self = const HiiFontProtocol;

  Status(EFIAPI* StringToImage)(Self*, uint32_t flags, const char16_t* text, const FontDisplayInfo*,
                                ImageOutput** image, size_t x, size_t y, void** rows,
                                size_t* row_count, size_t* columns);
  Unused StringIdToImage;
  // The image and its bitmap are pool blocks for the caller.
  Status(EFIAPI* GetGlyph)(Self*, char16_t character, const FontDisplayInfo*, ImageOutput** image,
                           size_t* baseline);
  Unused GetFontInfo;
};

struct HiiConfigRoutingProtocol {
  static constexpr Guid kGuid{"587E72D7-CC50-4F79-8209-CA291FC1A10F"};
  using Self = const HiiConfigRoutingProtocol;

  Status(EFIAPI* ExtractConfig)(Self*, const char16_t* request, const char16_t** progress,
                                char16_t** results);
  Unused ExportConfig;
  Status(EFIAPI* RouteConfig)(Self*, const char16_t* configuration, const char16_t** progress);
  Status(EFIAPI* BlockToConfig)(Self*, const char16_t* request, const uint8_t* block,
                                size_t block_size, char16_t** configuration,
                                const char16_t** progress);
  Status(EFIAPI* ConfigToBlock)(Self*, const char16_t* configuration, uint8_t* block,
                                size_t* block_size, const char16_t** progress);
  Unused GetAltConfig;
};

enum class BrowserAction : size_t {
  Changing = 0,
  Changed = 1,
  Retrieve = 2,
  FormOpen = 3,
  FormClose = 4,
  Submitted = 5,
  DefaultStandard = 0x1000,
  DefaultManufacturing = 0x1001,
};

enum class BrowserActionRequest : size_t {
  None,
  Reset,
  Submit,
  Exit,
  FormSubmitExit,
  FormDiscardExit,
  FormApply,
  FormDiscard,
  Reconnect,
};

struct HiiConfigAccessProtocol {
  static constexpr Guid kGuid{"330D4706-F2A0-4E4F-A369-B66FA8D54385"};
  using Self = const HiiConfigAccessProtocol;

  Status(EFIAPI* ExtractConfig)(Self*, const char16_t* request, const char16_t** progress,
                                char16_t** results);
  Status(EFIAPI* RouteConfig)(Self*, const char16_t* configuration, const char16_t** progress);
  // `type` is the IFR type of what `value` points at.
  Status(EFIAPI* Callback)(Self*, BrowserAction, uint16_t question_id, uint8_t type, void* value,
                           BrowserActionRequest* request);
};

struct ScreenDescriptor {
  size_t LeftColumn;
  size_t RightColumn;
  size_t TopRow;
  size_t BottomRow;
};

struct FormBrowser2Protocol {
  static constexpr Guid kGuid{"B9D4C360-BCFB-4F9B-9298-53C136982258"};
  using Self = const FormBrowser2Protocol;

  Status(EFIAPI* SendForm)(Self*, const HiiHandle* handles, size_t handle_count,
                           const Guid* formset, uint16_t form_id, const ScreenDescriptor*,
                           BrowserActionRequest* request);
  Status(EFIAPI* BrowserCallback)(Self*, size_t* results_size, char16_t* results, bool retrieve,
                                  const Guid* variable_guid, const char16_t* variable_name);
};

}  // namespace efi
