// The program's files (settings, instance marker, cleanup batch) are in code
// page 936 whatever the system's code page. These convert between that code
// page and the UTF-8 used inside the program. Characters the code page lacks
// become "?"; bytes that are not valid code page 936 become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace pelvane::platform {

std::string Cp936ToUtf8(std::string_view bytes);
std::string Utf8ToCp936(std::string_view utf8);

}  // namespace pelvane::platform
