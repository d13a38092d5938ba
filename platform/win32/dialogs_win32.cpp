#include "platform/win32/dialogs_win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include "platform/win32/input_box.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

HWND Dialogs::Owner() const {
  if (!owner_) return nullptr;
  HWND popup = GetLastActivePopup(owner_);
  return popup && IsWindowVisible(popup) && IsWindowEnabled(popup) ? popup : owner_;
}

bool Dialogs::AskYesNo(const std::string& text, const std::string& title) {
  return MessageBoxW(Owner(), Widen(text).c_str(), Widen(title).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Dialogs::ShowMessage(const std::string& text, const std::string& title, platform::MessageIcon icon) {
  const UINT style = icon == platform::MessageIcon::Information   ? MB_ICONINFORMATION
                     : icon == platform::MessageIcon::Exclamation ? MB_ICONEXCLAMATION
                                                                  : MB_ICONERROR;
  MessageBoxW(Owner(), Widen(text).c_str(), Widen(title).c_str(), MB_OK | style);
}

std::string Dialogs::OpenFile(const platform::OpenFileRequest& request) {
  // One filter entry.
  std::wstring filter = Widen(request.filterName);
  filter.push_back(L'\0');
  filter += Widen(request.pattern);
  filter.push_back(L'\0');
  const std::wstring caption = Widen(request.title);
  const std::wstring folder = Widen(request.initialFolder);
  wchar_t file[MAX_PATH * 2] = {};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = request.owner ? reinterpret_cast<HWND>(request.owner) : Owner();
  ofn.hInstance = GetModuleHandleW(nullptr);
  ofn.lpstrFilter = filter.c_str();
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH * 2;
  ofn.lpstrTitle = caption.c_str();
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  return GetOpenFileNameW(&ofn) ? Narrow(file) : "";
}

std::optional<std::string> Dialogs::InputText(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
  return InputBox::Ask(Owner(), prompt, title, defaultText);
}

std::string Dialogs::ChooseFolder() {
  BROWSEINFOW info{};
  info.hwndOwner = Owner();
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
  if (!chosen) return "";
  wchar_t path[MAX_PATH] = {};
  const bool ok = SHGetPathFromIDListW(chosen, path);
  CoTaskMemFree(chosen);
  return ok ? Narrow(path) : "";
}

}  // namespace pelvane::win32
