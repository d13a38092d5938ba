// The browser the program opens web addresses in: marked web icons, web
// hotkeys and tasks, and the home page. The shell finds it by this name.
#pragma once

#include <string_view>

namespace pelvane {

inline constexpr std::string_view kWebBrowser = "Iexplore.exe";

}  // namespace pelvane
