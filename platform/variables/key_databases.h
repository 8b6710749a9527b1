#pragma once

#include "platform/variables.h"

inline constexpr Guid kImageSecurityGuid{"D719B2CB-3D3A-4596-A3BC-DAD00E67656F"};

// Secure Boot's key databases, in the order of `SecureVarPresent`.
inline constexpr VariableId kKeyDatabases[] = {
    {u"dbx", kImageSecurityGuid}, {u"dbt", kImageSecurityGuid}, {u"dbr", kImageSecurityGuid},
    {u"db", kImageSecurityGuid},  GlobalVariable(u"KEK"),       GlobalVariable(u"PK")};
