/*
 * Reads where a shortcut file points and writes new shortcuts, both through the shell's shortcut
 * object loaded or saved by its file interface, and finds two system folders. Target tries the
 * file as a shell shortcut first and, when that gives no path, reads it as an Internet shortcut's
 * profile section. Each failing step ends in an empty string or false.
 */
#include "platform/win32/shell_links_win32.h"

#include <windows.h>
// After windows.h, which they need.
#include <objidl.h>
#include <shlobj.h>

#include <memory>

#include "platform/win32/com.h"
#include "platform/win32/handle.h"
#include "platform/win32/wide.h"

namespace pelvane::win32 {
namespace {

std::string LinkTarget(const std::wstring& path) {
  IShellLinkW* rawLink = nullptr;
  StartCom();
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&rawLink)))) {
    return "";
  }
  ComPtr<IShellLinkW> link(rawLink);
  IPersistFile* rawFile = nullptr;
  // The shortcut object is read through its file interface, and ComPtr releases both interface
  // pointers on every return.
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile)))) return "";
  ComPtr<IPersistFile> file(rawFile);
  if (FAILED(file->Load(path.c_str(), STGM_READ))) return "";
  wchar_t target[MAX_PATH * 4] = {};
  // Anything but S_OK gives an empty target, including S_FALSE for a shortcut that has no file
  // path.
  if (link->GetPath(target, MAX_PATH * 4, nullptr, 0) != S_OK) return "";
  return Narrow(target);
}

std::string InternetShortcutAddress(const std::wstring& path) {
  wchar_t address[4096] = {};
  // A file without the section or the key keeps the empty default, so the result is empty.
  GetPrivateProfileStringW(L"InternetShortcut", L"URL", L"", address, 4096, path.c_str());
  return Narrow(address);
}

}  // namespace

std::string ShellLinks::Target(const std::string& path) {
  if (path.empty()) return "";
  const std::wstring wide = Widen(path);
  // A path that does not exist gives an empty target before COM is touched.
  if (GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES) return "";
  std::string target = LinkTarget(wide);
  if (target.empty()) target = InternetShortcutAddress(wide);
  return target;
}

bool ShellLinks::Save(const platform::Shortcut& shortcut) {
  IShellLinkW* rawLink = nullptr;
  StartCom();
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&rawLink)))) {
    return false;
  }
  ComPtr<IShellLinkW> link(rawLink);
  // Each setting stands alone; the shortcut is saved with what took.
  link->SetPath(Widen(shortcut.target).c_str());
  link->SetDescription(Widen(shortcut.description).c_str());
  link->SetWorkingDirectory(Widen(shortcut.workingDirectory).c_str());
  link->SetIconLocation(Widen(shortcut.iconLocation).c_str(), 0);
  IPersistFile* rawFile = nullptr;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile)))) return false;
  ComPtr<IPersistFile> file(rawFile);
  // Only the save decides the result; TRUE makes the saved file the object's current one.
  return SUCCEEDED(file->Save(Widen(shortcut.linkPath).c_str(), TRUE));
}

std::string ShellLinks::DesktopFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path))) return "";
  return Narrow(path);
}

std::string ShellLinks::SystemFolder() {
  wchar_t path[MAX_PATH] = {};
  const UINT n = GetSystemDirectoryW(path, MAX_PATH);
  // A return of MAX_PATH or more is the size the path would need rather than a copied path, so it
  // counts as failure just like 0.
  return n > 0 && n < MAX_PATH ? Narrow(path) : "";
}

}  // namespace pelvane::win32
