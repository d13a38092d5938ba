#include "platform/win32/shell_icon.h"

#include <shellapi.h>

#include "platform/win32/wide.h"

namespace pelvane::win32 {

UniqueIcon LoadShellIcon(std::string_view file) {
  if (file.empty()) return UniqueIcon();
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(Widen(file).c_str(), 0, &info, sizeof info, SHGFI_ICON)) return UniqueIcon();
  return UniqueIcon(info.hIcon);
}

}  // namespace pelvane::win32
