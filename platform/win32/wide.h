// UTF-8 <-> UTF-16 at the Win32 call boundary.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace pelvane::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace pelvane::win32
