#include "core/path_names.h"

#include "core/paths.h"

namespace pelvane {

std::string FileExtension(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return "";
  const auto slash = path.rfind('\\');
  if (slash != std::string_view::npos && slash > dot) return "";
  return std::string(path.substr(dot + 1));
}

// Only the extension at the end is taken off; a name like a.txt.old.txt
// keeps its inner ".txt".
std::string DefaultCaption(std::string_view path, platform::FileSystem& fs) {
  std::string whole(path);
  while (whole.size() > 3 && (whole.back() == '\\' || whole.back() == '/')) whole.pop_back();
  if (whole.empty() || !(fs.FileExists(whole) || fs.DirectoryExists(whole))) return "";
  std::string name(NameOfPath(whole));
  const std::string suffix = "." + FileExtension(path);
  if (suffix.size() > 1 && name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    name.resize(name.size() - suffix.size());
  }
  return name;
}

}  // namespace pelvane
