#include "platform/replace_file.h"

#include "platform/file.h"

WriteOutcome ReplaceFile(efi::Handle volume, TextView path, Bytes contents) {
  const auto open = [volume](TextView name, uint64_t mode = efi::kFileModeRead) {
    return File::Open(volume, Text(name), mode);
  };
  const auto remove = [&](TextView doomed) {
    Result<File> file = open(doomed, efi::kFileModeRead | efi::kFileModeWrite);
    return file ? std::move(*file).Delete() : file.status();
  };

  // A file that cannot be opened just now may still be there.
  const bool exists = open(path).status() != Status::NotFound;
  const Text draft_path = Text(path) + (exists ? u"~" : u"");
  IgnoreStatus(remove(draft_path), "a draft left from before may well not exist");
  Result<File> draft = open(draft_path, File::kCreate);
  if (!draft) return WriteOutcome::NotCreated;

  if (IsError(draft->WriteFileAt(0, contents)) || (exists && IsError(remove(path)))) {
    IgnoreStatus(std::move(*draft).Delete(), "the outcome is already a failure");
    return WriteOutcome::NotWritten;
  }
  if (!exists || IsOk(draft->Rename(path.substr(path.rfind(u'\\') + 1)))) {
    return WriteOutcome::Written;
  }

  // The old file is gone already, so the new one is written under its name once more. The draft
  // is kept only when that fails too, so that the bytes stay on the drive.
  Result<File> target = open(path, File::kCreate);
  if (!target || IsError(target->WriteFileAt(0, contents))) {
    if (target) IgnoreStatus(std::move(*target).Delete(), "the outcome is already a failure");
    return WriteOutcome::NotWritten;
  }
  IgnoreStatus(std::move(*draft).Delete(),
               "the new file is written; a draft left over is harmless");
  return WriteOutcome::Written;
}
