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
  std::erase_if(widths_, [](const auto& entry) { return entry.second.picture.expired(); });
}

int CellPictures::Width(const Picture& picture) {
  if (!picture) return 0;
  Sized& sized = widths_[picture.get()];
  if (sized.picture.lock() != picture) sized = Sized{picture, IconWidth(picture.get())};
  return sized.width;
}

CellPictures::Picture CellPictures::Known(std::string_view source, int pixels) const {
  const auto it = bySource_.find(std::make_pair(std::string(source), pixels));
  return it == bySource_.end() ? nullptr : it->second.lock();
}

std::optional<CellPictures::Picture> CellPictures::ProgramFor(std::string_view source, int pixels) {
  // The system's picture is read once, for the first program without one.
  ProgramPicture program = LoadProgramIcon(source, pixels, false);
  if (program.kind == ProgramPicture::Kind::None) return std::nullopt;
  if (program.kind == ProgramPicture::Kind::Own) {
    Picture picture(program.icon.release(), IconDestroyer{});
    widths_[picture.get()] = Sized{picture, program.width};
    return picture;
  }
  std::weak_ptr<std::remove_pointer_t<HICON>>& shared = stockProgram_[pixels];
  if (Picture picture = shared.lock()) return picture;
  UniqueIcon stock = StockProgramIcon(pixels);
  if (!stock) return Picture();
  Picture picture(stock.release(), IconDestroyer{});
  shared = picture;
  widths_[picture.get()] = Sized{picture, program.width};
  return picture;
}

CellPictures::Picture CellPictures::ShellFor(std::string_view source, int pixels) {
  // The shell's picture as its place in the shell's own list of pictures:
  // paths with the same picture (every folder, every document of a type)
  // have the same place, and share one icon handle.
  StartCom();
  SHFILEINFOW info{};
  const auto list = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoW(Widen(source).c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_LARGEICON));
  if (!list) return nullptr;
  std::weak_ptr<std::remove_pointer_t<HICON>>& shared = byShellIndex_[{info.iIcon, pixels}];
  if (Picture picture = shared.lock()) return picture;
  // At a size, the picture from the shell's list for that size; otherwise
  // (or without those lists) the copy of its large icon the shell hands out.
  HICON icon = pixels > 0 ? ShellListIcon(info.iIcon, pixels).release() : nullptr;
  if (!icon) icon = ImageList_GetIcon(list, info.iIcon, ILD_NORMAL);
  if (!icon) return nullptr;
  Picture picture(icon, IconDestroyer{});
  shared = picture;
  return picture;
}

CellPictures::Picture CellPictures::For(std::string_view source, int pixels) {
  if (source.empty()) return nullptr;
  if (Picture shown = Known(source, pixels)) return shown;
  if (bySource_.size() > 64) Sweep();
  std::optional<Picture> program = ProgramFor(source, pixels);
  Picture picture = program ? *program : ShellFor(source, pixels);
  if (picture) bySource_[std::make_pair(std::string(source), pixels)] = picture;
  return picture;
}

}  // namespace pelvane::win32
