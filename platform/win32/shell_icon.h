// The shell's icon of a file, folder or document type, owned by the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/handle.h"

namespace pelvane::win32 {

// None when the shell knows no icon (a missing path, a web address, "").
// Relative names resolve against the working directory. Without a size the
// icon has the shell's large size; with one, it comes from the smallest of
// the shell's icon sizes that is at least that large (the largest there is
// otherwise), so it is drawn sharp rather than stretched. A program's icon
// comes from LoadProgramIcon below, the same picture without the shell.
UniqueIcon LoadShellIcon(std::string_view file);
UniqueIcon LoadShellIcon(std::string_view file, int pixels);
// The picture at a place in the shell's lists of pictures (the same place in
// the list of each size), from the list chosen as above for the size.
UniqueIcon ShellListIcon(int index, int pixels);

// The size of the shell's icons a picture of `pixels` is drawn at: the
// smallest of the shell's sizes that is at least that large, the largest
// otherwise; the shell's large size for 0.
int ShellIconSize(int pixels);

// A program's picture without the shell's lists of pictures, which take long
// to make the first time and stay large: the first icon of an ".exe" file at
// `pixels` (as ShellIconSize chooses), or the system's picture of a program
// when the file has none, as the shell shows it. For anything that is not a
// program, or a file that cannot be read, `kind` is None: ask the shell.
// Without `stockIcon`, a program without an icon comes back as Stock with no
// icon, for a caller that keeps the system's picture (StockProgramIcon).
struct ProgramPicture {
  enum class Kind { None, Own, Stock };
  Kind kind = Kind::None;
  UniqueIcon icon;
  int width = 0;  // the icon's, which is made at this size (also without one)
};
ProgramPicture LoadProgramIcon(std::string_view file, int pixels, bool stockIcon = true);
UniqueIcon StockProgramIcon(int pixels);

// The icon at `index` of a program file (a resource number when negative) at
// `pixels` square, read from the file's bytes without the system mapping the
// file: 1 with the icon, 0 when the file has no icons; nullopt when this
// cannot say, and the system is to be asked.
std::optional<int> ReadIconAt(const std::wstring& file, int index, int pixels, HICON& icon);

// The width of an icon in pixels; 0 for none.
int IconWidth(HICON icon);

}  // namespace pelvane::win32
