/*
 * Implements the platform's dialogs with the Win32 common dialogs, the shell's folder browser and
 * the program's input box. Each call looks up its owner through Owner() when it runs, so a box
 * opened while another dialog is up sits over that dialog. The open and save calls share a helper
 * that keeps alive, for the length of the call, the wide strings and the path buffer the dialog
 * structure points into. COM is started just before the dialogs that use it.
 */
#include "platform/win32/dialogs_win32.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <iterator>

#include "platform/win32/com.h"
#include "platform/win32/input_box.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {

HWND Dialogs::Owner() const {
  if (!owner_) return nullptr;
  // GetLastActivePopup gives the owner itself when it has no popup. A popup that is hidden or
  // disabled cannot take input, so the owner is used instead.
  HWND popup = GetLastActivePopup(owner_);
  return popup && IsWindowVisible(popup) && IsWindowEnabled(popup) ? popup : owner_;
}

bool Dialogs::AskYesNo(const std::string& text, const std::string& title) {
  return MessageBoxW(Owner(), Widen(text).c_str(), Widen(title).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void Dialogs::ShowMessage(const std::string& text, const std::string& title, platform::MessageIcon icon) {
  // Any icon other than Information and Exclamation shows the error icon.
  const UINT style = icon == platform::MessageIcon::Information   ? MB_ICONINFORMATION
                     : icon == platform::MessageIcon::Exclamation ? MB_ICONEXCLAMATION
                                                                  : MB_ICONERROR;
  MessageBoxW(Owner(), Widen(text).c_str(), Widen(title).c_str(), MB_OK | style);
}

namespace {

// The texts an open or save dialog points at, kept alive while it runs.
struct FileDialogTexts {
  FileDialogTexts(const std::string& title, const std::string& filterName, const std::string& pattern,
                  const std::string& initialFolder)
      : caption(Widen(title)), folder(Widen(initialFolder)) {
    // One filter entry.
    filter = Widen(filterName);
    // The filter is a list of name and pattern pairs, each ending in a null, and the list ends
    // with one more null. The string's own terminator after the second pushed null supplies that
    // last one.
    filter.push_back(L'\0');
    filter += Widen(pattern);
    filter.push_back(L'\0');
  }
  void Fill(OPENFILENAMEW& ofn, HWND owner) {
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.hInstance = GetModuleHandleW(nullptr);
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file;
    // nMaxFile counts characters, not bytes, so std::size is used rather than sizeof.
    ofn.nMaxFile = std::size(file);
    ofn.lpstrTitle = caption.c_str();
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  }
  std::wstring caption, folder, filter;
  wchar_t file[MAX_PATH * 2] = {};
};

}  // namespace

std::string Dialogs::OpenFile(const platform::OpenFileRequest& request) {
  FileDialogTexts texts(request.title, request.filterName, request.pattern, request.initialFolder);
  OPENFILENAMEW ofn{};
  // An owner given in the request takes the place of the dialog owner.
  texts.Fill(ofn, request.owner ? reinterpret_cast<HWND>(request.owner) : Owner());
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  StartCom();
  return GetOpenFileNameW(&ofn) ? Narrow(texts.file) : "";
}

std::string Dialogs::SaveFile(const platform::SaveFileRequest& request) {
  FileDialogTexts texts(request.title, request.filterName, request.pattern, request.initialFolder);
  const std::wstring suggested = Widen(request.suggestedName), extension = Widen(request.extension);
  // A suggested name too long to fit with its terminator is dropped, and the name box starts
  // empty. The buffer was zero-filled, so a copied name stays terminated.
  if (suggested.size() < std::size(texts.file)) std::copy(suggested.begin(), suggested.end(), texts.file);
  OPENFILENAMEW ofn{};
  texts.Fill(ofn, Owner());
  // With a default extension set, a typed name that has no extension gets this one appended.
  ofn.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN;
  StartCom();
  return GetSaveFileNameW(&ofn) ? Narrow(texts.file) : "";
}

std::optional<std::string> Dialogs::InputText(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
  return InputBox::Ask(Owner(), prompt, title, defaultText);
}

std::string Dialogs::ChooseFolder() {
  BROWSEINFOW info{};
  info.hwndOwner = Owner();
  StartCom();
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
  if (!chosen) return "";
  wchar_t path[MAX_PATH] = {};
  const bool ok = SHGetPathFromIDListW(chosen, path);
  // The item list from the browser is freed whether or not a path could be read from it. An item
  // with no file-system path gives "".
  CoTaskMemFree(chosen);
  return ok ? Narrow(path) : "";
}

}  // namespace pelvane::win32
