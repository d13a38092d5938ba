/*
 * Splits paths at their last separator; FolderOfPath keeps only the part before NameOfPath's
 * result, so just the final name is cut.
 */
#include "core/paths.h"

namespace pelvane {

std::string_view NameOfPath(std::string_view path) {
  const auto cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string FolderOfPath(std::string_view path, bool namesExistingFile) {
  if (path.empty() || !namesExistingFile) return std::string(path);
  return std::string(path.substr(0, path.size() - NameOfPath(path).size()));
}

std::string WorkingDirectoryOf(std::string_view path, platform::FileSystem& fs) {
  return FolderOfPath(path, !path.empty() && fs.FileExists(std::string(path)));
}

}  // namespace pelvane
