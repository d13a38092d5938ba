// The pictures of the panel's cells, from one shared source: the shell's
// icon of each path (a program's read from the program itself), one icon
// handle for every cell that shows the same picture, kept as long as a cell
// shows it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pelvane::win32 {

class CellPictures {
 public:
  using Picture = std::shared_ptr<std::remove_pointer_t<HICON>>;

  // The shell's large icon of a file, folder or document type, the picture
  // LoadShellIcon gives; none when the shell knows none (a missing path, a
  // web address, ""). Relative names resolve against the working directory.
  // With a size in pixels, the picture of the shell's list for that size.
  Picture For(std::string_view source, int pixels = 0);
  // The picture of `source` when a cell shows it already, without asking
  // the shell; none otherwise.
  Picture Known(std::string_view source, int pixels = 0) const;
  // The width in pixels of a picture this gave out, read from the icon once
  // for each picture (a program's is known from its making).
  int Width(const Picture& picture);

 private:
  // Forgets the pictures no cell shows any more.
  void Sweep();
  // A program's own picture or the one all programs without one share;
  // nullopt when `source` is not a program the file of which can be read.
  std::optional<Picture> ProgramFor(std::string_view source, int pixels);
  // The shell's picture, shared by every path at the same place in its lists.
  Picture ShellFor(std::string_view source, int pixels);

  // By source and size; by the place in the shell's lists and size; the
  // system's picture of a program without an icon, by size.
  std::map<std::pair<std::string, int>, std::weak_ptr<std::remove_pointer_t<HICON>>> bySource_;
  std::map<std::pair<int, int>, std::weak_ptr<std::remove_pointer_t<HICON>>> byShellIndex_;
  std::map<int, std::weak_ptr<std::remove_pointer_t<HICON>>> stockProgram_;
  // By handle, with the picture it belongs to (a handle may come again for
  // a new picture once the old one is gone).
  struct Sized {
    std::weak_ptr<std::remove_pointer_t<HICON>> picture;
    int width = 0;
  };
  std::map<HICON, Sized> widths_;
};

}  // namespace pelvane::win32
