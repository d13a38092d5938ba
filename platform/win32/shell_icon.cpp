/*
 * Loads icons for files and programs. For a file ending in .exe, LoadProgramIcon first reads an
 * icon group straight from the program's resources, through ProgramResources over a cached
 * BlockReader. When that read fails it falls back to PrivateExtractIconsW, and a program with no
 * icon gets the system's stock program icon. Other files go through the shell: their system image
 * index picks an icon from whichever shell image list best fits the size asked for. SHGFI_ICON
 * serves when no list gives one.
 */
#include "platform/win32/shell_icon.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>
// After commctrl.h, which it needs.
#include <commoncontrols.h>

#include "platform/program_resources.h"
#include "platform/win32/com.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

// The image list interface's identifier, which the import libraries lack.
constexpr IID kImageListId = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};

// The file's index in the system image list; nullopt for an empty name or when the shell gives
// none.
std::optional<int> ShellIconIndex(std::string_view file) {
  if (file.empty()) return std::nullopt;
  StartCom();
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(Widen(file).c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX)) return std::nullopt;
  return info.iIcon;
}

// Case-insensitive ".exe" test: OR-ing 0x20 lowers ASCII capitals, so ".EXE" and ".Exe" both
// match.
bool IsProgram(std::string_view file) {
  if (file.size() < 4) return false;
  std::string_view tail = file.substr(file.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'e' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 'e';
}

// Reads a file through one block of 4 KB kept in memory: a program's headers
// and the top of its resources are many small reads close together.
class BlockReader {
 public:
  explicit BlockReader(HANDLE file) : file_(file) {}

  // Copies up to size bytes from offset and returns how many arrived. A read inside one aligned 4
  // KB block is served from the cached block, which is loaded first if another block is cached; a
  // read that crosses a block edge goes straight to the file. For example, offset 5000 and size 16
  // give a block start of 4096 and an end of 5016, so the bytes are copied from position 904.
  size_t operator()(uint64_t offset, void* out, size_t size) {
    const uint64_t start = offset & ~uint64_t{kBlock - 1};
    if (offset + size > start + kBlock) return ReadAt(offset, out, size);
    if (start != blockAt_) {
      block_.resize(kBlock);
      // Near the end of the file the block is shorter than 4 KB, and reads past its end return 0.
      block_.resize(ReadAt(start, block_.data(), kBlock));
      blockAt_ = start;
    }
    const size_t into = static_cast<size_t>(offset - start);
    if (into >= block_.size()) return 0;
    const size_t n = std::min(size, block_.size() - into);
    std::memcpy(out, block_.data() + into, n);
    return n;
  }

 private:
  static constexpr size_t kBlock = 4096;

  // Reads at a position given through the OVERLAPPED offsets, so no shared file pointer is
  // involved. Sizes too large for ReadFile's DWORD count return 0.
  size_t ReadAt(uint64_t offset, void* out, size_t size) const {
    if (size > 0xFFFFFFFFu) return 0;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    return ReadFile(file_, out, static_cast<DWORD>(size), &got, &at) ? got : 0;
  }

  HANDLE file_;
  std::vector<unsigned char> block_;
  // All ones matches no aligned block start, so the first read always loads a block.
  uint64_t blockAt_ = ~uint64_t{0};
};

// The icon at `index` of a file (a resource number when negative) at
// `pixels` square, read from the bytes when ReadIconAt can, by the system
// otherwise: 1 with it, 0 when the file has none there, -1 when it cannot be
// read.
int ExtractAt(const std::wstring& file, int index, int pixels, HICON& icon) {
  // Nullopt from ReadIconAt means the bytes could not answer, not that there is no icon; the
  // system then tries instead.
  if (const std::optional<int> read = ReadIconAt(file, index, pixels, icon)) return *read;
  UINT id = 0;
  icon = nullptr;
  const UINT got = PrivateExtractIconsW(file.c_str(), index, pixels, pixels, &icon, &id, 1, LR_DEFAULTCOLOR);
  // 0xFFFFFFFF is how PrivateExtractIconsW reports that the file was not found.
  if (got == 0xFFFFFFFF) return -1;
  if (got == 0 || !icon) return 0;
  return 1;
}

}  // namespace

std::optional<int> ReadIconAt(const std::wstring& file, int index, int pixels, HICON& icon) {
  // Returns nullopt whenever the file cannot be opened or parsed, or the icon cannot be built, so
  // that ExtractAt falls back to the system.
  icon = nullptr;
  UniqueHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return std::nullopt;
  const auto resources = platform::ProgramResources::Open(BlockReader(handle.get()));
  if (!resources) return std::nullopt;
  // A program with no icon groups has no icon at index 0; any other index is left to the system.
  if (!resources->Has(platform::kIconGroupResource)) return index == 0 ? std::optional<int>(0) : std::nullopt;
  // A negative index names resource number -index, which must fit in 16 bits, so -0xFFFF is the
  // lowest index allowed.
  if (index < -0xFFFF) return std::nullopt;
  const auto group = index >= 0 ? resources->At(platform::kIconGroupResource, static_cast<size_t>(index))
                                : resources->Numbered(platform::kIconGroupResource, static_cast<uint16_t>(-index));
  if (!group || !platform::IsIconGroup(*group)) return std::nullopt;
  auto* groupBytes = reinterpret_cast<BYTE*>(const_cast<char*>(group->data()));
  // From the group's directory, the system picks the id of the image best suited to pixels square.
  const int id = LookupIconIdFromDirectoryEx(groupBytes, TRUE, pixels, pixels, LR_DEFAULTCOLOR);
  if (id <= 0 || id > 0xFFFF) return std::nullopt;
  auto picture = resources->Numbered(platform::kIconResource, static_cast<uint16_t>(id));
  if (!picture) return std::nullopt;
  // That image's bytes become an icon scaled to pixels square.
  icon = CreateIconFromResourceEx(reinterpret_cast<BYTE*>(picture->data()), static_cast<DWORD>(picture->size()), TRUE,
                                  0x00030000, pixels, pixels, LR_DEFAULTCOLOR);
  if (!icon) return std::nullopt;
  return 1;
}

// Rounds a size up to the first of these that is at least as big: the small icon size, the large
// icon size, 48, then 256. Sizes above 256 give 256, and zero or less means the large size. With
// system sizes of 16 and 32, 20 gives 32 and 100 gives 256.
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
  // Finds the stock icon's file and index, then extracts it the same way as a program's icon.
  if (FAILED(SHGetStockIconInfo(SIID_APPLICATION, SHGSI_ICONLOCATION, &stock))) return UniqueIcon();
  HICON icon = nullptr;
  if (ExtractAt(stock.szPath, stock.iIcon, ShellIconSize(pixels), icon) <= 0) return UniqueIcon();
  return UniqueIcon(icon);
}

ProgramPicture LoadProgramIcon(std::string_view file, int pixels, bool stockIcon) {
  ProgramPicture out;
  // A file not ending in .exe gets the default picture, untouched.
  if (!IsProgram(file)) return out;
  const int size = ShellIconSize(pixels);
  HICON icon = nullptr;
  const int got = ExtractAt(Widen(file), 0, size, icon);
  // An unreadable program also gets the default picture, without a width.
  if (got < 0) return out;
  out.width = size;
  if (got > 0) {
    out.kind = ProgramPicture::Kind::Own;
    out.icon = UniqueIcon(icon);
    return out;
  }
  // A program without an icon of its own shows the system's picture of one.
  out.kind = ProgramPicture::Kind::Stock;
  // With stockIcon false, the kind says Stock but no icon is loaded.
  if (stockIcon) out.icon = StockProgramIcon(pixels);
  // If the stock icon fails to load, the kind falls back to None.
  if (stockIcon && !out.icon) out.kind = ProgramPicture::Kind::None;
  return out;
}

UniqueIcon LoadShellIcon(std::string_view file) {
  if (file.empty()) return UniqueIcon();
  // pixels 0 asks for the system's large icon size.
  if (ProgramPicture program = LoadProgramIcon(file, 0); program.icon) return std::move(program.icon);
  StartCom();
  SHFILEINFOW info{};
  // Without a size flag, SHGFI_ICON gives the large icon, which the returned UniqueIcon then owns.
  if (!SHGetFileInfoW(Widen(file).c_str(), 0, &info, sizeof info, SHGFI_ICON)) return UniqueIcon();
  return UniqueIcon(info.hIcon);
}

// Picks, among the small, large, extra-large and jumbo lists, the smallest list at least pixels
// wide, or the widest list when none is wide enough. With lists of 16, 32, 48 and 256 and pixels
// 40, the choice moves from 16 to 32 to 48 and stays at 48. Each list not kept is released at
// once.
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
    // A failed GetIcon leaves icon null, which becomes an empty UniqueIcon.
    best->GetIcon(index, ILD_TRANSPARENT, &icon);
    best->Release();
  }
  return UniqueIcon(icon);
}

UniqueIcon LoadShellIcon(std::string_view file, int pixels) {
  if (ProgramPicture program = LoadProgramIcon(file, pixels); program.icon) return std::move(program.icon);
  // Reached for files that are not programs, or programs whose icon could not be read; the shell's
  // index decides the icon.
  const auto index = ShellIconIndex(file);
  if (!index) return UniqueIcon();
  UniqueIcon icon = ShellListIcon(*index, pixels);
  // Without the shell's lists, its large icon.
  return icon ? std::move(icon) : LoadShellIcon(file);
}

// Width of the icon's colour bitmap, or of its mask for an icon without one; 0 for a null or
// unreadable icon.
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
  // GetIconInfo hands back bitmaps that the caller must delete.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  return width;
}

}  // namespace pelvane::win32
