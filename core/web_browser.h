// How the program opens web addresses: marked web icons, web hotkeys and
// tasks, and the home page. They go to the user's default browser through
// the shell's open on the address; with 用IE打开网址 on, to the browser
// named here, with the address as its parameter, as older versions did.
#pragma once

#include <string>
#include <string_view>

#include "core/settings.h"
#include "platform/file_system.h"
#include "platform/shell.h"

namespace pelvane {

// The browser of the older way; the shell finds it by this name.
inline constexpr std::string_view kWebBrowser = "Iexplore.exe";

// 用IE打开网址 is on only when its key holds "1"; missing, it is off.
bool OpensInNamedBrowser(Settings& settings);

// The request that opens `address`: the shell's open on the address itself
// (started in its folder when it names an existing file), or the named
// browser with the address as its parameter and no folder. No owner.
platform::ShellRequest WebAddressRequest(Settings& settings, platform::FileSystem& fs, const std::string& address,
                                         platform::Show show = platform::Show::Normal);
// The same for an address that is never a file (the home page).
platform::ShellRequest WebAddressRequest(Settings& settings, const std::string& address,
                                         platform::Show show = platform::Show::Normal);

}  // namespace pelvane
