// The pictures of the panel's cells, from one shared source: the shell's
// icon of each path (a program's read from the program itself), one icon
// handle for every cell that shows the same picture, kept as long as a cell
// shows it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/win32/handle.h"

namespace pelvane::win32 {

class CellPictures {
 public:
  using Picture = std::shared_ptr<std::remove_pointer_t<HICON>>;

  // A picture as it was loaded, with what tells which cells share it.
  struct Loaded {
    enum class Kind { None, Own, StockProgram, Shell };
    Kind kind = Kind::None;
    int shellIndex = 0;  // the place in the shell's lists, for Shell
    UniqueIcon icon;
  };

  // The shell's large icon of a file, folder or document type, the picture
  // LoadShellIcon gives; none when the shell knows none (a missing path, a
  // web address, ""). Relative names resolve against the working directory.
  // With a size in pixels, the picture of the shell's list for that size.
  static Loaded Load(std::string_view source, int pixels);
  // The picture loaded for `source`, or the one a cell already shows in
  // its place when it is the same picture.
  Picture Keep(std::string_view source, int pixels, Loaded loaded);
  // Load and Keep at once, or the picture a cell shows already.
  Picture For(std::string_view source, int pixels = 0);
  // The picture of `source` when a cell shows it already, without asking
  // the shell; none otherwise.
  Picture Known(std::string_view source, int pixels = 0) const;

 private:
  // Forgets the pictures no cell shows any more.
  void Sweep();

  // By source and size; by the place in the shell's lists and size; the
  // system's picture of a program without an icon, by size.
  std::map<std::pair<std::string, int>, std::weak_ptr<std::remove_pointer_t<HICON>>> bySource_;
  std::map<std::pair<int, int>, std::weak_ptr<std::remove_pointer_t<HICON>>> byShellIndex_;
  std::map<int, std::weak_ptr<std::remove_pointer_t<HICON>>> stockProgram_;
};

}  // namespace pelvane::win32
