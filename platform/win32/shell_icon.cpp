#include "platform/win32/shell_icon.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <initializer_list>
#include <optional>
#include <string>
// After commctrl.h, which it needs.
#include <commoncontrols.h>

#include "platform/win32/com.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// The image list interface's identifier, which the import libraries lack.
constexpr IID kImageListId = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};

std::optional<int> ShellIconIndex(std::string_view file) {
  if (file.empty()) return std::nullopt;
  StartCom();
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(Widen(file).c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX)) return std::nullopt;
  return info.iIcon;
}

bool IsProgram(std::string_view file) {
  if (file.size() < 4) return false;
  std::string_view tail = file.substr(file.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'e' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 'e';
}

// 0: the file has no icon; -1: it cannot be read.
int ExtractAt(const std::wstring& file, int index, int pixels, HICON& icon) {
  UINT id = 0;
  icon = nullptr;
  const UINT got = PrivateExtractIconsW(file.c_str(), index, pixels, pixels, &icon, &id, 1, LR_DEFAULTCOLOR);
  if (got == 0xFFFFFFFF) return -1;
  if (got == 0 || !icon) return 0;
  return 1;
}

}  // namespace

int ShellIconSize(int pixels) {
  const int small = GetSystemMetrics(SM_CXSMICON), large = GetSystemMetrics(SM_CXICON);
  if (pixels <= 0) return large;
  for (const int size : {small, large, 48, 256}) {
    if (size >= pixels) return size;
  }
  return 256;
}

UniqueIcon StockProgramIcon(int pixels) {
  SHSTOCKICONINFO stock{};
  stock.cbSize = sizeof stock;
  if (FAILED(SHGetStockIconInfo(SIID_APPLICATION, SHGSI_ICONLOCATION, &stock))) return UniqueIcon();
  HICON icon = nullptr;
  if (ExtractAt(stock.szPath, stock.iIcon, ShellIconSize(pixels), icon) <= 0) return UniqueIcon();
  return UniqueIcon(icon);
}

ProgramPicture LoadProgramIcon(std::string_view file, int pixels, bool stockIcon) {
  ProgramPicture out;
  if (!IsProgram(file)) return out;
  const int size = ShellIconSize(pixels);
  HICON icon = nullptr;
  const int got = ExtractAt(Widen(file), 0, size, icon);
  if (got < 0) return out;
  if (got > 0) {
    out.kind = ProgramPicture::Kind::Own;
    out.icon = UniqueIcon(icon);
    return out;
  }
  // A program without an icon of its own shows the system's picture of one.
  out.kind = ProgramPicture::Kind::Stock;
  if (stockIcon) out.icon = StockProgramIcon(pixels);
  if (stockIcon && !out.icon) out.kind = ProgramPicture::Kind::None;
  return out;
}

UniqueIcon LoadShellIcon(std::string_view file) {
  if (file.empty()) return UniqueIcon();
  if (ProgramPicture program = LoadProgramIcon(file, 0); program.icon) return std::move(program.icon);
  StartCom();
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(Widen(file).c_str(), 0, &info, sizeof info, SHGFI_ICON)) return UniqueIcon();
  return UniqueIcon(info.hIcon);
}

UniqueIcon ShellListIcon(int index, int pixels) {
  IImageList* best = nullptr;
  int bestSize = 0;
  for (const int list : {SHIL_SMALL, SHIL_LARGE, SHIL_EXTRALARGE, SHIL_JUMBO}) {
    IImageList* images = nullptr;
    if (FAILED(SHGetImageList(list, kImageListId, reinterpret_cast<void**>(&images))) || !images) continue;
    int cx = 0, cy = 0;
    images->GetIconSize(&cx, &cy);
    const bool better =
        !best || (cx >= pixels && (bestSize < pixels || cx < bestSize)) || (bestSize < pixels && cx > bestSize);
    if (cx > 0 && better) {
      if (best) best->Release();
      best = images;
      bestSize = cx;
    } else {
      images->Release();
    }
  }
  HICON icon = nullptr;
  if (best) {
    best->GetIcon(index, ILD_TRANSPARENT, &icon);
    best->Release();
  }
  return UniqueIcon(icon);
}

UniqueIcon LoadShellIcon(std::string_view file, int pixels) {
  if (ProgramPicture program = LoadProgramIcon(file, pixels); program.icon) return std::move(program.icon);
  const auto index = ShellIconIndex(file);
  if (!index) return UniqueIcon();
  UniqueIcon icon = ShellListIcon(*index, pixels);
  // Without the shell's lists, its large icon.
  return icon ? std::move(icon) : LoadShellIcon(file);
}

int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  int width = 0;
  if (info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap)) {
    width = bitmap.bmWidth;
  } else if (info.hbmMask && GetObjectW(info.hbmMask, sizeof bitmap, &bitmap)) {
    width = bitmap.bmWidth;
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return width;
}

}  // namespace pelvane::win32
