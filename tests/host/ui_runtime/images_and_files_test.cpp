#include "platform/protocols/image_resource.h"
#include "platform/services.h"
#include "tests/host/platform/printing.h"
#include "tests/host/ui_runtime/ui_fixture.h"
#include "ui/runtime/files/file_object.h"
#include "ui/runtime/images/image_cache.h"

namespace ui {
namespace {

constexpr Guid kFile{"8C8CE578-8A3D-4F1C-9935-896185C32DD3"};

Bytes BytesOf(std::string_view text) { return ElementBytes(text); }

ByteVector PngOfOneColour(gfx::Colour colour) {
  const Ref<gfx::Bitmap> bitmap = gfx::Bitmap::Create(1, 1);
  *bitmap->Row(0) = colour;
  return EncodePng(*bitmap);
}

class Images : public UiFixture {
 protected:
  // Makes kFile an image file whose pictures have consecutive ids.
  void Serve(ImageId first_id, const std::vector<ByteVector>& pictures) {
    std::vector<uint32_t> directory{static_cast<uint32_t>(pictures.size())};
    ByteVector file(4 + 12 * pictures.size());
    for (const ByteVector& picture : pictures) {
      directory.insert(directory.end(),
                       {first_id++, uint32_t(file.size()), uint32_t(picture.size())});
      file.insert(file.end(), picture.begin(), picture.end());
    }
    CopyBytes(file, ElementBytes(directory));
    machine.flash().AddSection(kFile, efi::SectionType::Raw, file);
  }

  Ref<gfx::Bitmap> Show(ImageId id) {
    const Ref<gfx::Bitmap> image = GetImageByGuid(kFile, id);
    View& view = AddView(Content(), image->Bounds(), 0xFF0000FF);
    view.looks().SetImage(image);
    view.looks().SetDrawImage(true);
    return Crop(*Screenshot(), image->Bounds());
  }

  fake::Drive& drive = machine.AddDrive(fake::Drive::Bus::Usb);
};

TEST_F(Images, EachFormatIsServedAndShown) {
  Serve(1, {Generated("seeds/jpeg/420-large.jpg"), Generated("seeds/bmp/24.bmp"),
            PngOfOneColour(0x80FF0000)});
  for (const auto& [id, name] : {std::pair{1, "420-large.jpg"}, {2, "24.bmp"}}) {
    const Ref<gfx::Bitmap> shown = Show(id);
    const Ref<gfx::Bitmap> expected = gfx::Bitmap::Create(shown->Width(), shown->Height());
    const ByteVector pixels = Generated(std::string("pictures/") + name);
    ASSERT_EQ(pixels.size(), expected->Pixels().size_bytes());
    CopyBytes(MutableBytesAt(expected->Row(0), pixels.size()), pixels);
    EXPECT_EQ(DifferingArea(*shown, *expected, /*tolerance=*/12), gfx::Rect{}) << name;
  }
  EXPECT_EQ(Show(3)->At(0, 0), 0xFF80007F);
  EXPECT_EQ(GetImageByGuid(kUiImageFile, 3), GetImageByGuid(kFile, 3));
}

TEST_F(Images, WhatCannotBeDecodedGivesThePlaceholder) {
  drive.AddFile(u"invalid.png", PngOfOneColour(gfx::kWhite));
  const ByteVector good = Generated("seeds/jpeg/420.jpg");
  ByteVector exif_only = good;
  exif_only[3] = 0xE1;
  const std::vector<ByteVector> pictures{exif_only,
                                         ToVector(Bytes(good).first(good.size() / 2)),
                                         Generated("seeds/jpeg/progressive.jpg"),
                                         Generated("seeds/jpeg/422.jpg"),
                                         Generated("seeds/jpeg/420-restart.jpg"),
                                         {}};
  Serve(1, pictures);
  ASSERT_TRUE(GetInvalidImage());
  for (ImageId id = 0; id <= pictures.size() + 1; ++id) {
    EXPECT_EQ(GetImageByGuid(kFile, id), GetInvalidImage()) << id;
  }
  EXPECT_EQ(GetImageByFileName("file://" + std::string(300, 'a')), GetInvalidImage());
  EXPECT_EQ(GetImageFromPixels({}, 4, 4, kFile), GetInvalidImage());
}

TEST_F(Images, StripsAreFetchedByIndexAndSuccessWithoutDataIsAFailure) {
  static uint32_t asked_index;
  const ImageResourceProtocol provider{.GetStripImage = [](const Guid*, uint16_t, uint32_t frames,
                                                           uint32_t index, const void**,
                                                           size_t* size) EFIAPI {
    EXPECT_EQ(frames, 28u);
    asked_index = index;
    *size = 100;
    return Status::Success;
  }};
  efi::Handle handle = LocateHandles<ImageResourceProtocol>().front();
  ASSERT_EQ(UninstallProtocol(handle, *LocateProtocol<ImageResourceProtocol>()), Status::Success);
  ASSERT_EQ(InstallProtocol(provider), Status::Success);
  for (const auto& [id, index] : {std::pair{2385, 0u}, {2414, 29u}, {2420, 5u}, {2444, 29u}}) {
    EXPECT_FALSE(GetUiImage(id));
    EXPECT_EQ(asked_index, index);
  }
}

TEST_F(Images, SuccessesAreCachedAndFailuresAreNot) {
  EXPECT_FALSE(GetImageByFileName("file://late.png"));
  drive.AddFile(u"late.png", PngOfOneColour(gfx::kWhite));
  const Ref<gfx::Bitmap> image = GetImageByFileName("file://late.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(GetImageByFileName("file://late.png"), image);
  EXPECT_EQ(drive.open_files(), 0u);
}

TEST_F(Images, RawPixelsAreBoundedAndOutliveTheirReplacement) {
  View& view = AddView(Content(), {0, 0, 2, 2});
  view.looks().SetDrawImage(true);
  view.SetImageFromPixels(ElementBytes(std::vector<gfx::Colour>(1000, gfx::kWhite)), kFile);
  const Ref<gfx::Bitmap> second = GetImageFromPixels(AsBytes(gfx::kBlack), 2, 2, kFile);
  EXPECT_EQ(GetImageByGuid(kFile, kNoImageId), second);
  EXPECT_EQ(second->At(1, 1), gfx::kTransparent);
  EXPECT_EQ(PixelAt({1, 1}), gfx::kWhite);
}

class Files : public testing::Test {
 protected:
  Files() {
    first.AddFile(u"a.txt", BytesOf("first"));
    second.AddFile(u"a.txt", BytesOf("second"));
    second.AddFile(u"dir\\b.txt", BytesOf("0123456789"));
  }

  static std::string Contents(const FileHandlePtr& file) {
    if (!file) return "none";
    std::string text(file->size(), '?');
    return IsError(file->Read(MutableBytesAt(text.data(), text.size()))) ? "unreadable" : text;
  }
  static std::string Next(FileObject& file, size_t count) {
    std::string text(count, '?');
    return text.substr(0, file.Read(MutableBytesAt(text.data(), count)));
  }

  fake::Machine machine;
  fake::Drive& first = machine.AddDrive(fake::Drive::Bus::Sata, u"MY DISK");
  fake::Drive& second = machine.AddDrive(fake::Drive::Bus::Usb, u"fs0 impostor");
};

TEST_F(Files, UrlsGoByVolumeNumberAndNeverByLabel) {
  const std::pair<const char*, const char*> cases[] = {
      {"file://a.txt", "first"},       {"FILE://dir\\b.txt", "0123456789"},
      {"file://fs0:\\a.txt", "first"}, {"file://FS1:\\a.txt", "second"},
      {"file://fs2:\\a.txt", "none"},  {"file://DroidSans.ttf", "none"},
      {"droidsans.ttf", "none"},       {"a.txt", "none"},
  };
  for (const auto& [name, contents] : cases) {
    std::optional<FileObject> file = FileOpenForRead(name);
    EXPECT_EQ(file ? Next(*file, file->Size()) : "none", contents) << name;
  }
  EXPECT_EQ(first.open_files() + second.open_files(), 0u);
}

TEST_F(Files, ReadsAreWholeOrNothingAndSeeksDoNotWrap) {
  for (const auto& [name, beyond] : {std::pair{"file://dir\\b.txt", Status::NotFound},
                                     {"DroidSans.ttf", Status::InvalidParameter}}) {
    FileObject file = FileOpenForRead(name).value();
    const std::string whole = Next(file, file.Size());
    ASSERT_EQ(file.Seek(file.Size() - 5, SeekOrigin::Start), Status::Success);
    EXPECT_EQ(Next(file, 10), "");
    EXPECT_EQ(file.Seek(UINT64_MAX, SeekOrigin::Current), beyond);
    EXPECT_EQ(file.Seek(2, SeekOrigin::Current), Status::Success);
    EXPECT_EQ(Next(file, 3), whole.substr(whole.size() - 3));
    EXPECT_EQ(file.Seek(0, SeekOrigin::End), Status::Success);
    EXPECT_EQ(Next(file, 1), "");
  }

  FileObject shrinking = FileOpenForRead("file://a.txt").value();
  first.AddFile(u"a.txt", BytesOf("fi"));
  EXPECT_EQ(Next(shrinking, 5), "");
  EXPECT_EQ(Next(shrinking, 2), "fi");
}

TEST_F(Files, EveryFormOfPathOpensItsDevice) {
  machine.flash().AddSection(kFile, efi::SectionType::Raw, BytesOf("raw"));
  machine.flash().AddSection(kFile, efi::SectionType::UserInterface, AsBytes(u"Notes"));
  CopyBytes(MutableBytes(first.raw_contents).last(4), BytesOf("tail"));
  efi::BlockIoMedia& media = *HandleProtocol<efi::BlockIoProtocol>(first.disk_handle())->Media;
  media.LastBlock = first.raw_contents.size() / media.BlockSize - 1;

  const efi::LoadFileProtocol loader{[](efi::LoadFileProtocol*, const efi::DevicePathProtocol*,
                                        bool, size_t* size, void* data) EFIAPI {
    if (std::exchange(*size, 6) < 6) return Status::BufferTooSmall;
    std::memcpy(data, "loaded", 6);
    return Status::Success;
  }};
  efi::Handle disk = first.disk_handle();
  ASSERT_EQ(InstallProtocol(disk, loader), Status::Success);

  const std::string memory = "in memory";
  const std::string address = testing::PrintToString(static_cast<const void*>(memory.data()));
  const std::pair<std::string, const char*> cases[] = {
      {"MY_DISK:\\a.txt", "first"},
      {"MY:\\a.txt", "first"},
      {":a.txt", "first"},
      {"fs0:\\a.txt", "second"},
      {"fs1:\\dir\\b.txt", "0123456789"},
      {"fs:\\a.txt", "second"},
      {"Fs7:\\a.txt", "none"},
      {"fv0:8c8ce5788a", "raw"},
      {"fv0:\\NOTES:19", "raw"},
      {"fv0:note", "none"},
      {"fv0:notes:18", "none"},
      {"A:" + address + ":6", "in mem"},
      {"A:FFFFFFFFFFFFFFF0:20", "none"},
      {"B0:FFC", "tail"},
      {"b0:0xFFC:2", "ta"},
      {"B0:1001", "none"},
      {"B0:FFC:5", "none"},
      {"L0:", "loaded"},
      {"x0:a", "none"},
      {"no colon", "none"},
  };
  for (const auto& [name, contents] : cases) {
    EXPECT_EQ(Contents(FileOpenByPath(name, efi::kFileModeRead, efi::SectionType::Raw)), contents)
        << name;
  }
}

TEST_F(Files, AWholeFirmwareVolumeIsReadFromItsBlocks) {
  static constexpr char kVolume[] = "AABBCCx";
  using Blocks = const efi::FirmwareVolumeBlock2Protocol;
  Blocks blocks{.GetPhysicalAddress =
                    [](Blocks*, uint64_t* address) EFIAPI {
                      *address = reinterpret_cast<uintptr_t>(kVolume);
                      return Status::Success;
                    },
                .GetBlockSize =
                    [](Blocks*, uint64_t block, size_t* size, size_t* count) EFIAPI {
                      *size = block == 0 ? 2 : 1;
                      *count = block == 0 ? 3 : 1;
                      return block <= 3 ? Status::Success : Status::InvalidParameter;
                    }};
  efi::Handle volume = machine.flash().handle();
  ASSERT_EQ(InstallProtocol(volume, blocks), Status::Success);
  EXPECT_EQ(Contents(FileOpenByPath("fv0:")), kVolume);
}

}  // namespace
}  // namespace ui
