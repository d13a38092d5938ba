// Path routines shared by the launcher, the hotkey dialog and the task
// editor.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/shell_links.h"

namespace pelvane {

// The text after the last "." of the path, unless that dot lies in a folder
// name: C:\a\b.txt gives txt, C:\a.b\c gives "".
std::string FileExtension(std::string_view path);

// The path's last component without its extension, for a path that exists
// as a file or folder; "" otherwise.
std::string DefaultCaption(std::string_view path, platform::FileSystem& fs);

// What a shortcut or Internet shortcut points at; "" when it cannot be read.
inline std::string ShortcutTarget(const std::string& path, platform::ShellLinks& links) { return links.Target(path); }

}  // namespace pelvane
