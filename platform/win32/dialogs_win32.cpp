#include "platform/win32/dialogs_win32.h"

#include <commdlg.h>

#include "platform/win32/wide.h"

namespace pelvane::win32 {

bool Dialogs::AskYesNo(const std::string& text, const std::string& title) {
  return MessageBoxW(owner_, Widen(text).c_str(), Widen(title).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

std::string Dialogs::OpenFile(const std::string& title, const std::string& filterName) {
  // One filter entry that shows every file.
  std::wstring filter = Widen(filterName);
  filter.push_back(L'\0');
  filter += L"*.*";
  filter.push_back(L'\0');
  const std::wstring caption = Widen(title);
  wchar_t file[MAX_PATH * 2] = {};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner_;
  ofn.hInstance = GetModuleHandleW(nullptr);
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH * 2;
  ofn.lpstrTitle = caption.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  return GetOpenFileNameW(&ofn) ? Narrow(file) : "";
}

}  // namespace pelvane::win32
