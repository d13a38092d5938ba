// The shell's icon of a file, folder or document type, owned by the caller.
#pragma once

#include <string_view>

#include "platform/win32/handle.h"

namespace pelvane::win32 {

// None when the shell knows no icon (a missing path, a web address, "").
// Relative names resolve against the working directory. Without a size the
// icon has the shell's large size; with one, it comes from the smallest of
// the shell's icon sizes that is at least that large (the largest there is
// otherwise), so it is drawn sharp rather than stretched.
UniqueIcon LoadShellIcon(std::string_view file);
UniqueIcon LoadShellIcon(std::string_view file, int pixels);
// The picture at a place in the shell's lists of pictures (the same place in
// the list of each size), from the list chosen as above for the size.
UniqueIcon ShellListIcon(int index, int pixels);

// The width of an icon in pixels; 0 for none.
int IconWidth(HICON icon);

}  // namespace pelvane::win32
