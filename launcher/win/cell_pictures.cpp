#include "launcher/win/cell_pictures.h"

#include <commctrl.h>
#include <shellapi.h>

#include "platform/win32/handle.h"
#include "platform/win32/shell_icon.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

void CellPictures::Sweep() {
  std::erase_if(bySource_, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(byShellIndex_, [](const auto& entry) { return entry.second.expired(); });
}

CellPictures::Picture CellPictures::Known(std::string_view source, int pixels) const {
  const auto it = bySource_.find(std::make_pair(std::string(source), pixels));
  return it == bySource_.end() ? nullptr : it->second.lock();
}

CellPictures::Picture CellPictures::For(std::string_view source, int pixels) {
  if (source.empty()) return nullptr;
  const auto key = std::make_pair(std::string(source), pixels);
  if (const auto it = bySource_.find(key); it != bySource_.end()) {
    if (Picture shown = it->second.lock()) return shown;
  }
  // The shell's picture as its place in the shell's own list of pictures:
  // paths with the same picture (every folder, every document of a type)
  // have the same place, and share one icon handle.
  SHFILEINFOW info{};
  const auto list = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoW(Widen(source).c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
  if (!list) return nullptr;
  Picture picture = byShellIndex_[{info.iIcon, pixels}].lock();
  if (!picture) {
    // At a size, the picture from the shell's list for that size; otherwise
    // (or without those lists) the copy of its large icon the shell hands out.
    HICON icon = pixels > 0 ? ShellListIcon(info.iIcon, pixels).release() : nullptr;
    if (!icon) icon = ImageList_GetIcon(list, info.iIcon, ILD_NORMAL);
    if (!icon) return nullptr;
    if (bySource_.size() > 64) Sweep();
    picture = Picture(icon, IconDestroyer{});
    byShellIndex_[{info.iIcon, pixels}] = picture;
  }
  bySource_[key] = picture;
  return picture;
}

}  // namespace pelvane::win32
