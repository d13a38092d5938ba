// Helpers for tests that run under Wine (or on Windows): folders, files,
// child processes, windows, real input and screenshots.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <objidl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pelvane_test {

// "/work/x" -> "Z:\work\x" (Wine maps Z: to the host's root); Windows paths pass.
std::wstring HostPathToWindows(const std::string& path);
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

// A fresh folder under the temporary folder, removed with its contents.
class TempFolder {
 public:
  explicit TempFolder(const std::wstring& prefix = L"pelvane");
  ~TempFolder();
  const std::wstring& Path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

 private:
  std::wstring path_;
};

void RemoveTree(const std::wstring& path);
bool WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);  // "" when missing
bool Exists(const std::wstring& path);
std::string ToCp936(const std::string& utf8);
std::string FromCp936(const std::string& bytes);

// Polls `condition` every 50 ms until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// Waits until another program holds the hotkey (this process can no longer
// register it): the program registers its hotkeys after its first paint.
bool WaitForHotkeyTaken(UINT modifiers, UINT virtualKey, int timeoutMs = 10000);

// A started program; ended (if still running) when the object goes.
class Child {
 public:
  Child() = default;
  Child(Child&& other) noexcept;
  Child& operator=(Child&& other) noexcept;
  ~Child();
  bool Started() const { return process_ != nullptr; }
  DWORD Pid() const { return pid_; }
  HANDLE Handle() const { return process_; }
  bool WaitExit(int timeoutMs, DWORD* exitCode = nullptr);
  bool Running() const;
  void Kill();

 private:
  friend Child Launch(const std::wstring&, const std::wstring&, const std::map<std::wstring, std::wstring>&,
                      const std::wstring&);
  HANDLE process_ = nullptr;
  DWORD pid_ = 0;
};

// Starts `exe` in `workingDir` with the current environment plus `env`.
Child Launch(const std::wstring& exe, const std::wstring& workingDir,
             const std::map<std::wstring, std::wstring>& env = {}, const std::wstring& arguments = L"");

// Top-level windows of a process with the given class ("" for any).
std::vector<HWND> WindowsOf(DWORD pid, const std::wstring& className, bool visibleOnly);
HWND WaitForWindow(DWORD pid, const std::wstring& className, int timeoutMs = 15000);
std::wstring WindowText(HWND hwnd);

// Real input through the system's input queue.
void MoveMouse(int x, int y);
void Click(int x, int y, bool right = false);
void PressKeys(const std::vector<WORD>& keys);  // all down in order, then up in reverse
// Types the text into whatever has the keyboard focus.
void TypeText(const std::wstring& text);

// Screen coordinates of a non-client part (HTCLOSE, HTCAPTION...) of a window.
bool FindNonClientPoint(HWND hwnd, LRESULT hit, POINT& where);

// Writes a shortcut to `target` with the shell's own shortcut object.
bool SaveShortcut(const std::wstring& link, const std::wstring& target);
// The shell's own data object for a file, as a drag from the file manager
// offers it; null when there is none. The caller releases it.
IDataObject* ShellDataObject(const std::wstring& folderPath, const std::wstring& name);

// The whole screen as a PNG file.
bool SaveScreenshot(const std::wstring& pngPath);

// Lines of a UTF-8 log file written by the stub browser or the marker program.
std::vector<std::string> ReadLogLines(const std::wstring& path);

}  // namespace pelvane_test
