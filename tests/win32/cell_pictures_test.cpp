// The panel's cell pictures are the shell's pictures (a program's own icon
// read from the program), and one picture is shared by every cell that
// shows it.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

#include "launcher/win/cell_pictures.h"
#include "platform/win32/shell_icon.h"
#include "tests/support/win_support.h"

namespace pelvane::win32 {
namespace {

using namespace pelvane_test;

// The icon drawn at the large icon size on a background of one colour.
std::vector<DWORD> Drawn(HICON icon, COLORREF background) {
  const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, cx, -cy, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, cx, cy};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  DrawIconEx(dc, 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::vector<DWORD> pixels(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + cx * cy);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return pixels;
}

bool SamePicture(HICON a, HICON b) {
  for (COLORREF background : {RGB(255, 255, 255), RGB(0, 0, 0), RGB(30, 160, 90)}) {
    if (Drawn(a, background) != Drawn(b, background)) return false;
  }
  return true;
}

std::vector<std::wstring> SystemPrograms() {
  wchar_t folder[MAX_PATH];
  GetSystemDirectoryW(folder, MAX_PATH);
  std::vector<std::wstring> out;
  WIN32_FIND_DATAW found;
  HANDLE h = FindFirstFileW((std::wstring(folder) + L"\\*.exe").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    out.push_back(std::wstring(folder) + L"\\" + found.cFileName);
  } while (FindNextFileW(h, &found));
  FindClose(h);
  return out;
}

// A 32 x 32 icon file with a 32-bit picture: a gradient and a transparent corner.
std::string IconFile() {
  const int side = 32;
  std::string bytes;
  auto put16 = [&](int v) { bytes += static_cast<char>(v & 0xFF), bytes += static_cast<char>(v >> 8 & 0xFF); };
  auto put32 = [&](unsigned v) { put16(static_cast<int>(v & 0xFFFF)), put16(static_cast<int>(v >> 16)); };
  const unsigned pixelBytes = side * side * 4, maskBytes = side * 4;
  put16(0), put16(1), put16(1);  // an icon file with one image
  bytes += static_cast<char>(side), bytes += static_cast<char>(side), bytes += '\0', bytes += '\0';
  put16(1), put16(32), put32(40 + pixelBytes + maskBytes), put32(22);
  put32(40), put32(side), put32(2 * side), put16(1), put16(32), put32(0), put32(pixelBytes + maskBytes);
  put32(0), put32(0), put32(0), put32(0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool corner = x < 8 && y < 8;
      bytes += static_cast<char>(x * 8), bytes += static_cast<char>(y * 8), bytes += static_cast<char>(128);
      bytes += static_cast<char>(corner ? 0 : 255);
    }
  }
  bytes += std::string(maskBytes, '\0');
  return bytes;
}

// A program shows its own first icon, read from the file without the
// shell's lists; every program without an icon shows the system's picture
// of a program, one handle for all of them.
TEST(CellPictures, AreTheShellsPicturesOneHandlePerPicture) {
  CellPictures pictures;
  SHSTOCKICONINFO stock{};
  stock.cbSize = sizeof stock;
  ASSERT_EQ(SHGetStockIconInfo(SIID_APPLICATION, SHGSI_ICONLOCATION, &stock), S_OK);
  // The place is a resource number (negative) or an index in the file.
  HICON stockLarge = nullptr;
  if (stock.iIcon < 0) {
    HMODULE module = LoadLibraryExW(stock.szPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    stockLarge = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(-stock.iIcon), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    FreeLibrary(module);
  } else {
    ExtractIconExW(stock.szPath, stock.iIcon, &stockLarge, nullptr, 1);
  }
  ASSERT_NE(stockLarge, nullptr);
  const UniqueIcon stockIcon(stockLarge);
  CellPictures::Picture iconless;
  int own = 0;
  for (const std::wstring& program : SystemPrograms()) {
    const std::string path = Narrow(program);
    const CellPictures::Picture picture = pictures.For(path);
    ASSERT_TRUE(picture) << path;
    EXPECT_EQ(pictures.For(path), picture) << path;  // the same source, the same handle
    EXPECT_EQ(pictures.Width(picture), IconWidth(picture.get())) << path;
    HICON first = nullptr;
    if (ExtractIconExW(program.c_str(), 0, &first, nullptr, 1) == 1 && first) {
      const UniqueIcon held(first);
      EXPECT_TRUE(SamePicture(picture.get(), first)) << path;
      ++own;
    } else {
      EXPECT_TRUE(SamePicture(picture.get(), stockIcon.get())) << path;
      if (iconless) {
        EXPECT_EQ(picture, iconless) << path;
      }
      iconless = picture;
    }
    EXPECT_TRUE(SamePicture(picture.get(), LoadShellIcon(path).get())) << path;
  }
  ASSERT_GT(own, 0);
  ASSERT_TRUE(iconless);

  // At a size, the picture of the shell's list for that size: a handle of
  // its own, shared by the cells that show it at that size.
  const std::string program = Narrow(SystemPrograms().front());
  const CellPictures::Picture at48 = pictures.For(program, 48);
  ASSERT_TRUE(at48);
  EXPECT_GE(IconWidth(at48.get()), 48);
  EXPECT_EQ(pictures.Width(at48), IconWidth(at48.get()));
  EXPECT_EQ(IconWidth(at48.get()), IconWidth(LoadShellIcon(program, 48).get()));
  EXPECT_NE(at48, pictures.For(program));
  EXPECT_EQ(pictures.For(program, 48), at48);

  TempFolder folder(L"pelvane-pictures");
  ASSERT_TRUE(WriteBytes(folder / L"图标.ico", IconFile()));
  ASSERT_TRUE(WriteBytes(folder / L"a.txt", "a"));
  ASSERT_TRUE(WriteBytes(folder / L"b.txt", "b"));
  CreateDirectoryW((folder / L"子目录").c_str(), nullptr);
  for (const wchar_t* name : {L"图标.ico", L"a.txt", L"子目录"}) {
    const std::string path = Narrow(folder / name);
    const UniqueIcon shell = LoadShellIcon(path);
    ASSERT_TRUE(pictures.For(path) && shell) << path;
    EXPECT_TRUE(SamePicture(pictures.For(path).get(), shell.get())) << path;
    EXPECT_EQ(pictures.Width(pictures.For(path)), IconWidth(shell.get())) << path;
  }
  // Documents of one type and folders look alike: one handle each.
  EXPECT_EQ(pictures.For(Narrow(folder / L"a.txt")), pictures.For(Narrow(folder / L"b.txt")));
  EXPECT_EQ(pictures.For(Narrow(folder / L"子目录")), pictures.For(Narrow(folder.Path())));
  EXPECT_FALSE(pictures.For(Narrow(folder / L"missing.exe")));
  EXPECT_FALSE(pictures.For(""));
}

// A program's icon read from its bytes is the system's own reading of it, at
// every size the panel draws; the reader decides for every program here,
// and the system's picture of a program is read the same way.
TEST(ShellIcon, ProgramsIconsReadFromTheFileAreTheSystemsPictures) {
  std::vector<std::wstring> programs = SystemPrograms();
  SHSTOCKICONINFO stock{};
  stock.cbSize = sizeof stock;
  ASSERT_EQ(SHGetStockIconInfo(SIID_APPLICATION, SHGSI_ICONLOCATION, &stock), S_OK);
  int own = 0;
  for (const int size : {16, 32, 48}) {
    for (const std::wstring& program : programs) {
      HICON read = nullptr;
      const std::optional<int> decided = ReadIconAt(program, 0, size, read);
      const UniqueIcon held(read);
      ASSERT_TRUE(decided) << Narrow(program);
      HICON system = nullptr;
      UINT id = 0;
      const UINT got = PrivateExtractIconsW(program.c_str(), 0, size, size, &system, &id, 1, LR_DEFAULTCOLOR);
      const UniqueIcon heldSystem(system);
      EXPECT_EQ(*decided, got == 1 && system ? 1 : 0) << Narrow(program);
      if (*decided == 1 && system) {
        EXPECT_TRUE(SamePicture(read, system)) << Narrow(program) << " at " << size;
        EXPECT_EQ(IconWidth(read), size);
        ++own;
      }
    }
    HICON read = nullptr, system = nullptr;
    UINT id = 0;
    ASSERT_EQ(ReadIconAt(stock.szPath, stock.iIcon, size, read), 1);
    const UniqueIcon held(read);
    ASSERT_EQ(PrivateExtractIconsW(stock.szPath, stock.iIcon, size, size, &system, &id, 1, LR_DEFAULTCOLOR), 1u);
    const UniqueIcon heldSystem(system);
    EXPECT_TRUE(SamePicture(read, system)) << size;
  }
  EXPECT_GT(own, 0);
  // Not a program file: the system is asked.
  TempFolder folder(L"pelvane-program-file");
  ASSERT_TRUE(WriteBytes(folder / L"假程序.exe", "MZ, and nothing of a program"));
  HICON none = nullptr;
  EXPECT_FALSE(ReadIconAt(folder / L"假程序.exe", 0, 32, none));
  EXPECT_FALSE(ReadIconAt(folder / L"missing.exe", 0, 32, none));
  EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace pelvane::win32
