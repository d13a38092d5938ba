// The pictures of the panel's cells, from one shared source: the shell's
// icon of each path, one icon handle for every cell that shows the same
// picture, kept as long as a cell shows it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace pelvane::win32 {

class CellPictures {
 public:
  using Picture = std::shared_ptr<std::remove_pointer_t<HICON>>;

  // The shell's large icon of a file, folder or document type, the picture
  // LoadShellIcon gives; none when the shell knows none (a missing path, a
  // web address, ""). Relative names resolve against the working directory.
  Picture For(std::string_view source);

 private:
  // Forgets the pictures no cell shows any more.
  void Sweep();

  std::map<std::string, std::weak_ptr<std::remove_pointer_t<HICON>>> bySource_;
  std::map<int, std::weak_ptr<std::remove_pointer_t<HICON>>> byShellIndex_;
};

}  // namespace pelvane::win32
