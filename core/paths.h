// The folder a program, document or folder is started in.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace pelvane {

// The last name of a path: the text after its last "\", "/" or ":" (the
// whole text when it has none).
std::string_view NameOfPath(std::string_view path);

// When `path` names an existing file, the path without its last name (up to
// and including the last "\", "/" or ":"); otherwise the path itself (a
// folder, a web address, something missing). Only the name at the end is
// cut: removing every occurrence of the name would also cut it out of folder
// names that contain it (D:\s\s).
std::string FolderOfPath(std::string_view path, bool namesExistingFile);

// The same, asking the file system whether the path names a file.
std::string WorkingDirectoryOf(std::string_view path, platform::FileSystem& fs);

}  // namespace pelvane
