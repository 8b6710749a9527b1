#pragma once

// What the builder asks of the HII database.

#include <vector>

#include "engine/core/ifr/forms_package.h"
#include "platform/efi/hii.h"
#include "platform/result.h"
#include "platform/text.h"

namespace engine {

// Those with a package of this type, in the database's order.
std::vector<efi::HiiHandle> ListAllHiiHandles(efi::HiiPackageType type = efi::HiiPackageType::All);

// The handle's first forms package. Fails when there is none, or it is not a well-formed formset.
Result<Ref<FormsPackage>> ReadFormsetFromHii(efi::HiiHandle handle);

// The same, in an exported package list, with its header.
Result<Ref<FormsPackage>> FindFormsPackage(Bytes package_list);

// The package list with this GUID that is number `occurrence`, from 0, which then advances. Null
// when there are no more.
efi::HiiHandle NextHiiHandleWithGuid(const Guid& package_list, size_t& occurrence);

// The driver that published the handle.
Result<efi::Handle> GetDriverHandle(efi::HiiHandle handle);

// The device path of the driver that published the handle, as text; empty when it has none.
Text DevicePathText(efi::HiiHandle handle);

}  // namespace engine
