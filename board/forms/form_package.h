#pragma once

#include "platform/efi/hii.h"
#include "platform/result.h"
#include "platform/text.h"

namespace board {

// Adds a package list of one formset and its string packages to the HII database.
Result<efi::HiiHandle> PublishForms(efi::Handle driver, const Guid& guid, Bytes forms,
                                    Bytes strings);

// In every language.
void SetText(efi::HiiHandle package, StringId id, const Text& value);

// In the language that the user has chosen, or in the first of the board's when that has none.
Text GetText(efi::HiiHandle package, StringId id);

}  // namespace board
