// The shell's large icon of a file, folder or document type, owned by the
// caller.
#pragma once

#include <string_view>

#include "platform/win32/handle.h"

namespace pelvane::win32 {

// None when the shell knows no icon (a missing path, a web address, "").
// Relative names resolve against the working directory.
UniqueIcon LoadShellIcon(std::string_view file);

}  // namespace pelvane::win32
