/*
 * Gives tests basic helpers: UTF-8 and code-page conversion, numbered temp folders and whole-file
 * reads and writes, and polling waits. It also launches child processes with environment overrides
 * and finds top-level windows. Input is real, through SendInput, and MouseInput maps screen points
 * onto the virtual desktop for MoveMouse, MouseButton and Click, which DialogDriver builds on.
 * WaitFor is the polling loop behind the window and hotkey waits. DragFileTo drives an OLE drag of
 * the shell's data object for a file, and SaveScreenshot copies the desktop into a PNG through
 * WIC.
 */
#include "tests/support/win_support.h"

#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>
#include <wincodec.h>

#include <initializer_list>
#include <thread>

namespace pelvane_test {

std::wstring Widen(const std::string& utf8) {
  // Returns early because a zero-length conversion would report failure, not an empty result. The
  // conversion runs twice: once to size the output, once to fill it.
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string ToCp936(const std::string& utf8) {
  // The text goes from UTF-8 to UTF-16 and then to code page 936 bytes. Characters that page lacks
  // are replaced by the conversion's default.
  const std::wstring w = Widen(utf8);
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(936, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(936, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string FromCp936(const std::string& bytes) {
  if (bytes.empty()) return {};
  const int n = MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), w.data(), n);
  return Narrow(w);
}

std::wstring HostPathToWindows(const std::string& path) {
  // Only a path starting with '/' is rewritten: "/tmp/a" becomes "Z:\tmp\a". Any other path is
  // only widened.
  if (path.empty() || path[0] != '/') return Widen(path);
  std::wstring out = L"Z:" + Widen(path);
  for (auto& c : out) {
    if (c == L'/') c = L'\\';
  }
  return out;
}

TempFolder::TempFolder(const std::wstring& prefix) {
  wchar_t base[MAX_PATH];
  GetTempPathW(MAX_PATH, base);
  // Makes sure the temp folder itself exists. The call simply fails if it is already there.
  CreateDirectoryW(base, nullptr);
  // The first free number, not a random one: a path a screenshot shows is
  // then the same in every run, and the user guide's pictures with it.
  for (int n = 1; n <= 1000; ++n) {
    // Tries prefix-1 through prefix-1000 and keeps the first folder that could be created. If all
    // fail, path_ is left empty and the destructor removes nothing.
    path_ = std::wstring(base) + prefix + L"-" + std::to_wstring(n);
    if (CreateDirectoryW(path_.c_str(), nullptr)) return;
  }
  path_.clear();
}

TempFolder::~TempFolder() {
  if (!path_.empty()) RemoveTree(path_);
}

void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &fd);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring full = path + L"\\" + name;
      // Clearing attributes first lets read-only files and folders be deleted.
      SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(full);
      } else {
        DeleteFileW(full.c_str());
      }
    } while (FindNextFileW(find, &fd));
    FindClose(find);
  }
  // The folder is removed last, once its contents are gone. It stays if anything inside could not
  // be deleted.
  RemoveDirectoryW(path.c_str());
}

bool WriteBytes(const std::wstring& path, const std::string& bytes) {
  // CREATE_ALWAYS truncates an existing file. Success means every byte was written.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) && put == bytes.size();
  CloseHandle(h);
  return ok;
}

std::string ReadBytes(const std::wstring& path) {
  // The wide share mode lets a file be read while another process still has it open for writing or
  // deleting. A missing file and an empty file both give an empty string.
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::string out;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
  CloseHandle(h);
  return out;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    // The condition is tested before any sleep, so a condition that already holds returns at once.
    // It is then polled every 50 ms, and the unsigned tick subtraction measures elapsed time.
    if (condition()) return true;
    if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
    Sleep(50);
  }
}

bool WaitForHotkeyTaken(UINT modifiers, UINT virtualKey, int timeoutMs) {
  constexpr int kProbeId = 0xBFF0;
  return WaitFor(
      [&] {
        // If this process cannot register the combination, another holder already has it, so the
        // wait ends with true. If registration succeeds, the key was free, so it is released at
        // once and polling goes on.
        if (!RegisterHotKey(nullptr, kProbeId, modifiers, virtualKey)) return true;
        UnregisterHotKey(nullptr, kProbeId);
        return false;
      },
      timeoutMs);
}

Child::Child(Child&& other) noexcept : process_(other.process_), pid_(other.pid_) {
  // The source is left empty so its destructor kills nothing.
  other.process_ = nullptr;
  other.pid_ = 0;
}

Child& Child::operator=(Child&& other) noexcept {
  if (this != &other) {
    // The process this object held is ended before it takes over the other's.
    Kill();
    process_ = other.process_;
    pid_ = other.pid_;
    other.process_ = nullptr;
    other.pid_ = 0;
  }
  return *this;
}

Child::~Child() { Kill(); }

// A zero-timeout wait returns WAIT_TIMEOUT only while the process has not ended.
bool Child::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool Child::WaitExit(int timeoutMs, DWORD* exitCode) {
  // An empty Child counts as already exited, and the exit code is left untouched.
  if (!process_) return true;
  if (WaitForSingleObject(process_, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) return false;
  if (exitCode) GetExitCodeProcess(process_, exitCode);
  return true;
}

void Child::Kill() {
  if (!process_) return;
  if (Running()) {
    // Exit code 1 is used. The bounded wait lets the process finish ending before its handle is
    // closed.
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 5000);
  }
  CloseHandle(process_);
  process_ = nullptr;
}

Child Launch(const std::wstring& exe, const std::wstring& workingDir, const std::map<std::wstring, std::wstring>& env,
             const std::wstring& arguments) {
  // The current environment with the overrides (names compare without case).
  std::map<std::wstring, std::wstring> vars;
  auto upper = [](std::wstring s) {
    CharUpperBuffW(s.data(), static_cast<DWORD>(s.size()));
    return s;
  };
  std::map<std::wstring, std::wstring> names;
  wchar_t* block = GetEnvironmentStringsW();
  // The block is a sequence of NUL-terminated entries ended by an empty one.
  for (const wchar_t* p = block; *p; p += wcslen(p) + 1) {
    const std::wstring entry = p;
    // The search for '=' starts at index 1, so names that begin with '=' keep it instead of being
    // split there.
    const auto eq = entry.find(L'=', 1);
    if (eq == std::wstring::npos) continue;
    names[upper(entry.substr(0, eq))] = entry.substr(0, eq);
    vars[upper(entry.substr(0, eq))] = entry.substr(eq + 1);
  }
  FreeEnvironmentStringsW(block);
  for (const auto& [k, v] : env) {
    names[upper(k)] = k;
    vars[upper(k)] = v;
  }
  std::wstring newBlock;
  // Iterating the map gives the entries sorted by upper-cased name. Each ends in NUL, and one more
  // NUL ends the block.
  for (const auto& [k, v] : vars) newBlock += names[k] + L"=" + v + L'\0';
  newBlock += L'\0';

  // The program path is quoted so a path with spaces stays one argument. CreateProcessW may modify
  // the command line, so a writable buffer is passed.
  std::wstring commandLine = L"\"" + exe + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  Child child;
  if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                     newBlock.data(), workingDir.empty() ? nullptr : workingDir.c_str(), &si, &pi)) {
    // Only the process handle is kept. If CreateProcessW fails, the Child returned holds no
    // process and pid 0.
    CloseHandle(pi.hThread);
    child.process_ = pi.hProcess;
    child.pid_ = pi.dwProcessId;
  }
  return child;
}

namespace {
struct EnumState {
  DWORD pid;
  std::wstring className;
  bool visibleOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lp) {
  auto* s = reinterpret_cast<EnumState*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  // A pid of 0 accepts windows of any process.
  if (s->pid != 0 && pid != s->pid) return TRUE;
  if (s->visibleOnly && !IsWindowVisible(hwnd)) return TRUE;
  if (!s->className.empty()) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    // The class comparison here is exact and case-sensitive, unlike DialogDriver's.
    if (s->className != name) return TRUE;
  }
  s->found.push_back(hwnd);
  return TRUE;
}
}  // namespace

std::vector<HWND> WindowsOf(DWORD pid, const std::wstring& className, bool visibleOnly) {
  EnumState s{pid, className, visibleOnly, {}};
  // EnumWindows visits top-level windows only. Child controls are not collected.
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND WaitForWindow(DWORD pid, const std::wstring& className, int timeoutMs) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        const auto w = WindowsOf(pid, className, true);
        // The first visible matching window is taken. The result is null on timeout.
        if (!w.empty()) found = w.front();
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

std::wstring WindowText(HWND hwnd) {
  wchar_t buffer[512] = {};
  // Text past 511 characters is cut off.
  GetWindowTextW(hwnd, buffer, 512);
  return buffer;
}

namespace {
INPUT MouseInput(int x, int y, DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Over the whole desktop, so the pointer reaches every monitor.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // Absolute input maps the virtual desktop onto 0..65535. With left 0 and width 1920, x 0 gives 0
  // and x 1919 gives (1919*65535+960)/1919 = 65535.
  in.mi.dx = static_cast<LONG>(((x - left) * 65535LL + w / 2) / (w - 1));
  in.mi.dy = static_cast<LONG>(((y - top) * 65535LL + h / 2) / (h - 1));
  in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  return in;
}
}  // namespace

void MoveMouse(int x, int y) {
  INPUT in = MouseInput(x, y, MOUSEEVENTF_MOVE);
  SendInput(1, &in, sizeof in);
  // The pause lets the system process the move before the next input.
  Sleep(50);
}

void MouseButton(int x, int y, bool down, bool right) {
  INPUT in = MouseInput(x, y,
                        down ? (right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN)
                             : (right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
  SendInput(1, &in, sizeof in);
  Sleep(50);
}

void Click(int x, int y, bool right) {
  MoveMouse(x, y);
  // The button events carry the same absolute point, so the click lands at (x, y) even if the
  // pointer moved in between.
  MouseButton(x, y, true, right);
  MouseButton(x, y, false, right);
}

namespace {

// The source side of a drag: it goes on while the left button is held.
class ButtonDropSource final : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid == IID_IUnknown || riid == IID_IDropSource) {
      *object = static_cast<IDropSource*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The object lives on the stack for one drag, so it keeps no reference count.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    // Escape cancels the drag. Releasing the left button drops.
    return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

DWORD DragFileTo(const std::wstring& file, POINT from, POINT to) {
  // The path is split at its last backslash into folder and name, so `file` must be a full Windows
  // path.
  const size_t slash = file.find_last_of(L'\\');
  IDataObject* data = ShellDataObject(file.substr(0, slash), file.substr(slash + 1));
  if (!data) return DROPEFFECT_NONE;
  // The drag starts with the button pressed on a window of this thread, as
  // on the file manager's list: the press and what follows come here.
  HWND grip = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, from.x - 20,
                              from.y - 20, 40, 40, nullptr, nullptr, nullptr, nullptr);
  MoveMouse(from.x, from.y);
  MouseButton(from.x, from.y, true);
  MSG msg;
  // Pumps this thread's messages for up to 40 rounds of 25 ms, about one second, until the left
  // button reads as down. GetKeyState is negative while it is down.
  for (int i = 0; i < 40 && GetKeyState(VK_LBUTTON) >= 0; ++i) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(25);
  }
  // The pointer travels to the target and lets go while the drag loop runs here.
  std::thread hand([&] {
    Sleep(300);
    for (int step = 1; step <= 10; ++step) {
      MoveMouse(from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10);
      Sleep(50);
    }
    Sleep(300);
    MouseButton(to.x, to.y, false);
  });
  ButtonDropSource source;
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = DoDragDrop(data, &source, DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
  hand.join();
  data->Release();
  if (grip) DestroyWindow(grip);
  // The effect counts only when the drag ended in a drop. A cancel or error gives DROPEFFECT_NONE.
  return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

void TypeText(const std::wstring& text) {
  std::vector<INPUT> in;
  for (wchar_t c : text) {
    // Each UTF-16 unit is sent as a Unicode character, down then up, so the keyboard layout does
    // not matter. "ab" becomes four events in one SendInput call.
    for (DWORD up : {0UL, static_cast<DWORD>(KEYEVENTF_KEYUP)}) {
      INPUT i{};
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = c;
      i.ki.dwFlags = KEYEVENTF_UNICODE | up;
      in.push_back(i);
    }
  }
  if (!in.empty()) SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  Sleep(100);
}

void PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> in;
  for (WORD k : keys) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = k;
    in.push_back(i);
  }
  // All keys go down in order and come up in reverse. {VK_CONTROL, 'A'} gives Ctrl down, A down, A
  // up, Ctrl up.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = *it;
    i.ki.dwFlags = KEYEVENTF_KEYUP;
    in.push_back(i);
  }
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  Sleep(100);
}

bool FindNonClientPoint(HWND hwnd, LRESULT hit, POINT& where) {
  RECT r;
  if (!GetWindowRect(hwnd, &r)) return false;
  // The scan covers a band up to 40 pixels below the window's top, in 2-pixel steps, from the
  // right edge leftward. It asks the window which part lies under each point and returns the first
  // point that gives `hit`. It returns false if a query fails or nothing matches.
  for (int y = r.top + 2; y < r.top + 40 && y < r.bottom; y += 2) {
    for (int x = r.right - 2; x > r.left; x -= 2) {
      DWORD_PTR result = 0;
      if (!SendMessageTimeoutW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000, &result)) return false;
      if (static_cast<LRESULT>(result) == hit) {
        where = {x, y};
        return true;
      }
    }
  }
  return false;
}

bool SaveScreenshot(const std::wstring& pngPath) {
  // Every monitor of the desktop.
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  // The screen as 24-bit rows, bottom-up stride rules aside: top to bottom.
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A negative height makes the DIB top-down, so its rows run from the top of the screen in
  // memory, the order WIC reads them.
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  // The copy starts at the virtual desktop's origin, which can be negative when a monitor lies
  // left of or above the primary one.
  BitBlt(mem, 0, 0, w, h, screen, left, top, SRCCOPY);
  SelectObject(mem, old);
  // DIB rows are padded to a multiple of 4 bytes. A width of 1001 gives 3003 bytes, rounded up to
  // 3004.
  const UINT stride = static_cast<UINT>((w * 3 + 3) & ~3);

  // Encoded by the system's imaging component.
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  bool ok = false;
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  IPropertyBag2* options = nullptr;
  // SetPixelFormat may replace the requested format with one the encoder supports. The check in
  // the chain fails the save unless it stayed 24-bit BGR, the layout of the captured bits.
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromFilename(pngPath.c_str(), GENERIC_WRITE)) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options)) &&
      SUCCEEDED(frame->SetSize(static_cast<UINT>(w), static_cast<UINT>(h))) &&
      SUCCEEDED(frame->SetPixelFormat(&format)) && IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
      SUCCEEDED(
          frame->WritePixels(static_cast<UINT>(h), stride, stride * static_cast<UINT>(h), static_cast<BYTE*>(bits))) &&
      SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit())) {
    ok = true;
  }
  // Whatever the chain got before any failure is released. Null entries are skipped.
  for (IUnknown* object : std::initializer_list<IUnknown*>{options, frame, encoder, stream, factory}) {
    if (object) object->Release();
  }
  // COM is torn down only if this call initialized it, including the case where it was already
  // initialized, so the counts stay balanced.
  if (SUCCEEDED(init)) CoUninitialize();
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok;
}

std::vector<std::string> ReadLogLines(const std::wstring& path) {
  std::vector<std::string> lines;
  const std::string text = ReadBytes(path);
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Splits on line feeds and removes a trailing carriage return, which matches the CRLF that
    // AppendLogLine writes. Empty lines are dropped, and a missing file gives no lines.
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

// Writes a shortcut to `target` with the shell's own shortcut object.
bool SaveShortcut(const std::wstring& link, const std::wstring& target) {
  IShellLinkW* shellLink = nullptr;
  // The shell link object is created through COM, so COM must already be initialized on the
  // calling thread.
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shellLink)))) {
    return false;
  }
  IPersistFile* file = nullptr;
  bool ok = SUCCEEDED(shellLink->SetPath(target.c_str())) &&
            SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
            SUCCEEDED(file->Save(link.c_str(), TRUE));
  if (file) file->Release();
  shellLink->Release();
  return ok;
}

// The shell's own data object for a file, as a drag from the file manager offers it.
IDataObject* ShellDataObject(const std::wstring& folderPath, const std::wstring& name) {
  IShellFolder* desktop = nullptr;
  // The folder is parsed relative to the desktop and bound as a shell folder, and the name is
  // parsed inside it. The folder then gives the data object for that one item. Any failure returns
  // null, and the caller releases a non-null result.
  if (FAILED(SHGetDesktopFolder(&desktop))) return nullptr;
  PIDLIST_RELATIVE folderId = nullptr;
  IShellFolder* folder = nullptr;
  IDataObject* data = nullptr;
  // ParseDisplayName takes a non-const string, so a copy is passed.
  std::wstring path = folderPath;
  if (SUCCEEDED(desktop->ParseDisplayName(nullptr, nullptr, path.data(), nullptr, &folderId, nullptr)) &&
      SUCCEEDED(desktop->BindToObject(folderId, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&folder)))) {
    std::wstring child = name;
    PIDLIST_RELATIVE childId = nullptr;
    if (SUCCEEDED(folder->ParseDisplayName(nullptr, nullptr, child.data(), nullptr, &childId, nullptr))) {
      PCUITEMID_CHILD items[] = {reinterpret_cast<PCUITEMID_CHILD>(childId)};
      folder->GetUIObjectOf(nullptr, 1, items, IID_IDataObject, nullptr, reinterpret_cast<void**>(&data));
      CoTaskMemFree(childId);
    }
    folder->Release();
  }
  if (folderId) CoTaskMemFree(folderId);
  desktop->Release();
  return data;
}

}  // namespace pelvane_test
