#include "platform/win32/shell_icon.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <initializer_list>
#include <optional>
// After commctrl.h, which it needs.
#include <commoncontrols.h>

#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// The image list interface's identifier, which the import libraries lack.
constexpr IID kImageListId = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};

std::optional<int> ShellIconIndex(std::string_view file) {
  if (file.empty()) return std::nullopt;
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(Widen(file).c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX)) return std::nullopt;
  return info.iIcon;
}

}  // namespace

UniqueIcon LoadShellIcon(std::string_view file) {
  if (file.empty()) return UniqueIcon();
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
