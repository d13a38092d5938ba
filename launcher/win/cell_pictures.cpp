#include "launcher/win/cell_pictures.h"

#include <commctrl.h>
#include <shellapi.h>

#include "platform/win32/com.h"
#include "platform/win32/shell_icon.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

void CellPictures::Sweep() {
  std::erase_if(bySource_, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(byShellIndex_, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(stockProgram_, [](const auto& entry) { return entry.second.expired(); });
}

CellPictures::Picture CellPictures::Known(std::string_view source, int pixels) const {
  const auto it = bySource_.find(std::make_pair(std::string(source), pixels));
  return it == bySource_.end() ? nullptr : it->second.lock();
}

CellPictures::Loaded CellPictures::Load(std::string_view source, int pixels) {
  Loaded out;
  if (source.empty()) return out;
  // A program's own picture, or the one every program without one shares.
  // The system's picture is read once, when kept.
  if (ProgramPicture program = LoadProgramIcon(source, pixels, false); program.kind != ProgramPicture::Kind::None) {
    out.kind = program.kind == ProgramPicture::Kind::Stock ? Loaded::Kind::StockProgram : Loaded::Kind::Own;
    out.icon = std::move(program.icon);
    return out;
  }
  // The shell's picture as its place in the shell's own list of pictures:
  // paths with the same picture (every folder, every document of a type)
  // have the same place, and share one icon handle.
  StartCom();
  SHFILEINFOW info{};
  const auto list = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoW(Widen(source).c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
  if (!list) return out;
  // At a size, the picture from the shell's list for that size; otherwise
  // (or without those lists) the copy of its large icon the shell hands out.
  UniqueIcon icon = pixels > 0 ? ShellListIcon(info.iIcon, pixels) : UniqueIcon();
  if (!icon) icon = UniqueIcon(ImageList_GetIcon(list, info.iIcon, ILD_NORMAL));
  if (!icon) return out;
  out.kind = Loaded::Kind::Shell;
  out.shellIndex = info.iIcon;
  out.icon = std::move(icon);
  return out;
}

CellPictures::Picture CellPictures::Keep(std::string_view source, int pixels, Loaded loaded) {
  if (!loaded.icon && loaded.kind != Loaded::Kind::StockProgram) return nullptr;
  if (bySource_.size() > 64) Sweep();
  std::weak_ptr<std::remove_pointer_t<HICON>>* shared = nullptr;
  if (loaded.kind == Loaded::Kind::StockProgram) shared = &stockProgram_[pixels];
  if (loaded.kind == Loaded::Kind::Shell) shared = &byShellIndex_[{loaded.shellIndex, pixels}];
  Picture picture = shared ? shared->lock() : nullptr;
  if (!picture && loaded.kind == Loaded::Kind::StockProgram && !loaded.icon) {
    loaded.icon = StockProgramIcon(pixels);
    if (!loaded.icon) return nullptr;
  }
  if (!picture) {
    picture = Picture(loaded.icon.release(), IconDestroyer{});
    if (shared) *shared = picture;
  }
  bySource_[std::make_pair(std::string(source), pixels)] = picture;
  return picture;
}

CellPictures::Picture CellPictures::For(std::string_view source, int pixels) {
  if (source.empty()) return nullptr;
  if (Picture shown = Known(source, pixels)) return shown;
  return Keep(source, pixels, Load(source, pixels));
}

}  // namespace pelvane::win32
